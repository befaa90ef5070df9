/*
 * Tests VParticle2DChart, which fills a rectangle given in micrometres with disks whose sizes
 * follow a peak size distribution within a size range, and draws them at a ratio in micrometres
 * per pixel. Sizes go in as metres and come back as micrometres. The fixture sets up a 500 pixel
 * widget at 5 um per pixel, a 2500 um square and seed 42. The tests cover fill quality,
 * repeatability, the number distribution, the particle cap, messages when nothing is drawn, ratio
 * and rectangle limits, the scale bar, the copied text and saving to a file.
 */
#include "vparticle2dchart.h"

#include "diskchecks.h"

#include "vpeakdistribution.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// The size argument is in metres, for example 1e-4 for 100 um.
VPeak peak(double fraction, int mode, double size, double shape)
{
    VPeak p;
    p.fraction = fraction;
    p.mode = mode;
    p.value = size;
    p.shape = shape;
    return p;
}

VPeakDistribution distribution(std::initializer_list<VPeak> peaks)
{
    VPeakDistribution list;
    for (const VPeak &p : peaks)
        list.append(p);
    return list;
}

// The workspace's default: Rosin-Rammler 100 um, shape 5.
VPeakDistribution rosinRammler()
{
    return distribution({peak(1.0, 0, 1e-4, 5.0)});
}

struct ParticleChartFixture : ::testing::Test
{
    ParticleChartFixture()
        : chart(nullptr)
    {
        chart.resize(500, 500);
        chart.setRatio(5.0);
        chart.setTitle(QStringLiteral("Full Range Scale"));
        chart.setRealRecShapeUM(2500, 2500);
        chart.setSeed(42);
    }
    VParticle2DChart chart;
};

bool isGrey(const QColor &color)
{
    // Accepts pixels darker than near-white whose red and blue differ by less than 20, so the
    // white background does not count.
    return color.red() < 235 && std::abs(color.red() - color.blue()) < 20;
}

} // namespace

TEST_F(ParticleChartFixture, DefaultRangeFillsTheSquareWithoutOverlaps)
{
    EXPECT_EQ(chart.pictureSize(), QSize(500, 500));
    // The lower size bound of 0 comes back as 5 um, which equals one pixel at the ratio of 5.
    chart.fullFillSquareSEM(rosinRammler(), QPointF(0.0, 100e-6));

    EXPECT_EQ(chart.message(), QString());
    EXPECT_EQ(chart.sizeRangeUM().first, 5.0);
    EXPECT_EQ(chart.sizeRangeUM().second, 100.0);
    const QVector<VParticle> particles = chart.particles();
    ASSERT_GT(particles.size(), 300);
    ASSERT_NO_FATAL_FAILURE(expectSeparateAndInside(particles, 2500.0, 2500.0));
    double area = 0.0;
    for (const VParticle &particle : particles) {
        ASSERT_TRUE(particle.diameter >= 5.0 && particle.diameter <= 100.0) << particle.diameter;
        area += M_PI / 4 * particle.diameter * particle.diameter;
    }
    const double fraction = area / (2500.0 * 2500.0);
    // The reported fraction must equal the summed disk areas, pi/4 times d squared each, divided
    // by the rectangle's area.
    EXPECT_DOUBLE_EQ(chart.areaFraction(), fraction);
    EXPECT_GT(fraction, 0.4);
    // Allows 1 % over a fill of 0.75.
    EXPECT_LE(fraction, 0.75 + 0.01);

    // The largest particle is drawn where it lies: 5 um per pixel.
    const QImage shot = chart.grab().toImage();
    // Dividing a position in micrometres by 5 gives its pixel.
    EXPECT_TRUE(isGrey(shot.pixelColor(int(particles[0].x / 5.0), int(particles[0].y / 5.0))));
}

TEST_F(ParticleChartFixture, SameSeedSamePicture)
{
    chart.fullFillSquareSEM(rosinRammler(), QPointF(20e-6, 150e-6));
    const QVector<VParticle> first = chart.particles();
    chart.setSeed(42);
    chart.setPhysicalFactor(7800, 1.8); // reported only, never changes the picture
    chart.fullFillSquareSEM(rosinRammler(), QPointF(20e-6, 150e-6));
    const QVector<VParticle> second = chart.particles();
    ASSERT_EQ(first.size(), second.size());
    for (int i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].x, second[i].x);
        ASSERT_EQ(first[i].y, second[i].y);
        ASSERT_EQ(first[i].diameter, second[i].diameter);
    }
    chart.setSeed(43);
    chart.fullFillSquareSEM(rosinRammler(), QPointF(20e-6, 150e-6));
    // A different seed moves the first particle.
    EXPECT_NE(chart.particles()[0].x, first[0].x);
}

TEST_F(ParticleChartFixture, SizesFollowTheNumberDistribution)
{
    // Equal mass at 20 um and at 200 um: by number the small ones are 1000 times
    // more frequent, so about 15 large ones come with some 15 000 small ones.
    const VPeakDistribution twoPeaks =
        distribution({peak(0.5, 1, 20e-6, 1e-6), peak(0.5, 1, 200e-6, 5e-6)});
    // The upper bound of 500 um admits both peaks.
    chart.fullFillSquareSEM(twoPeaks, QPointF(0.0, 500e-6));
    int large = 0;
    int small = 0;
    for (const VParticle &particle : chart.particles()) {
        large += particle.diameter > 100.0 ? 1 : 0;
        small += particle.diameter < 30.0 ? 1 : 0;
    }
    EXPECT_GE(large, 3);
    EXPECT_LE(large, 40);
    EXPECT_GT(small, 5000);
}

TEST_F(ParticleChartFixture, TinyParticlesStopAtTheCap)
{
    // Only 5 to 6 um particles are allowed, and the test expects their count to stop between 30
    // 000 and 40 000.
    chart.fullFillSquareSEM(rosinRammler(), QPointF(0.0, 6e-6));
    EXPECT_GT(chart.particles().size(), 30000);
    EXPECT_LE(chart.particles().size(), 40000);
    for (const VParticle &particle : chart.particles())
        ASSERT_TRUE(particle.diameter >= 5.0 && particle.diameter <= 6.0);
}

TEST_F(ParticleChartFixture, NothingToDrawLeavesTheSquareWithAMessage)
{
    const struct
    {
        VPeakDistribution peaks;
        QPointF sizes;
        const char *message;
    } cases[] = {
        {VPeakDistribution(), QPointF(0.0, 100e-6), "No size distribution"},
        {rosinRammler(), QPointF(100e-6, 50e-6), "Empty size range"},
        {rosinRammler(), QPointF(50e-6, 50e-6), "Empty size range"},
        {rosinRammler(), QPointF(600e-6, 900e-6), "Empty size range"},
        {rosinRammler(), QPointF(0.0, 3e-6), "Empty size range"},
        {rosinRammler(), QPointF(notANumber, 100e-6), "Empty size range"},
        {distribution({peak(1.0, 1, 50e-6, 1e-6)}), QPointF(200e-6, 300e-6),
         "No particles in this size range"},
    };
    for (const auto &c : cases) {
        // The square is refilled before each case, so each case is seen to empty it.
        chart.fullFillSquareSEM(rosinRammler(), QPointF(0.0, 100e-6));
        ASSERT_FALSE(chart.particles().isEmpty());
        chart.fullFillSquareSEM(c.peaks, c.sizes);
        EXPECT_TRUE(chart.particles().isEmpty()) << c.message;
        EXPECT_EQ(chart.message(), QString::fromLatin1(c.message));
        // The copied text carries the message after "message" and a tab.
        EXPECT_TRUE(chart.copyData().contains(QStringLiteral("message\t") + c.message));
    }
    // The picture is the bare square, the message in its middle.
    const QImage shot = chart.grab().toImage();
    // A point well away from the middle shows the plain white square.
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(Qt::white));
}

TEST_F(ParticleChartFixture, ParticlesLargerThanTheSquareLeaveItEmpty)
{
    chart.setRealRecShapeUM(40, 40);
    // Every allowed size, 60 to 100 um, is larger than the 40 um square.
    chart.fullFillSquareSEM(rosinRammler(), QPointF(60e-6, 100e-6));
    EXPECT_TRUE(chart.particles().isEmpty());
    EXPECT_EQ(chart.message(), QStringLiteral("No particle fits in the picture"));
}

TEST_F(ParticleChartFixture, RatioAndRectangleSetThePictureSize)
{
    chart.fullFillSquareSEM(rosinRammler(), QPointF(0.0, 100e-6));
    chart.setRatio(10.0);
    // 2500 um at 10 um per pixel gives 250 pixels.
    EXPECT_EQ(chart.pictureSize(), QSize(250, 250));
    EXPECT_FALSE(chart.particles().isEmpty());

    for (const double ratio : {0.0, -5.0, notANumber, 1e-4})
        chart.setRatio(ratio);
    EXPECT_EQ(chart.ratio(), 10.0);

    chart.setRealRecShapeUM(1000, 500);
    // 1000 / 10 = 100 and 500 / 10 = 50. Changing the rectangle also removes the particles.
    EXPECT_EQ(chart.pictureSize(), QSize(100, 50));
    EXPECT_TRUE(chart.particles().isEmpty());
    chart.setRealRecShapeUM(0, 500);
    chart.setRealRecShapeUM(1e9, 1e9);
    // Both the zero side and the 1e9 square are rejected, so the 1000 by 500 rectangle remains.
    EXPECT_EQ(chart.realRecShapeUM(), QSizeF(1000, 500));
}

TEST_F(ParticleChartFixture, RuleIsDrawnToScale)
{
    chart.showRule(true, 500);
    EXPECT_TRUE(chart.isRuleShown());
    EXPECT_EQ(chart.ruleLength(), 500);
    // 500 um at 5 um per pixel: a bar of 100 px from x 12 on the line y 488.
    const QImage shot = chart.grab().toImage();
    for (const int x : {14, 60, 110})
        EXPECT_EQ(shot.pixelColor(x, 488), QColor(Qt::black)) << x;
    EXPECT_NE(shot.pixelColor(118, 488), QColor(Qt::black));

    chart.showRule(false, 500);
    EXPECT_NE(chart.grab().toImage().pixelColor(60, 488), QColor(Qt::black));
}

TEST_F(ParticleChartFixture, CopyDataGivesSummaryThenOneLinePerParticle)
{
    // Density and surface tension are reported as given, each on its own line.
    chart.setPhysicalFactor(7800.0, 1.8);
    chart.fullFillSquareSEM(rosinRammler(), QPointF(30e-6, 100e-6));
    const QVector<VParticle> particles = chart.particles();
    const QStringList lines = chart.copyData().split(QLatin1Char('\n'));
    // Eight lines come before the particles: title, size range, rectangle, density, surface
    // tension, count, area fraction and the column header.
    ASSERT_EQ(lines.size(), 8 + particles.size());
    EXPECT_EQ(lines.mid(0, 6),
              QStringList({"Full Range Scale", "size range (um)\t30\t100",
                           "rectangle (um)\t2500\t2500", "density\t7800", "surface tension\t1.8",
                           "particles\t" + QString::number(particles.size())}));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("area fraction\t0.")));
    EXPECT_EQ(lines[7], QStringLiteral("x (um)\ty (um)\tdiameter (um)"));
    for (int i = 0; i < particles.size(); ++i) {
        const QStringList fields = lines[8 + i].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 3);
        // The relative tolerance allows for numbers printed with limited digits.
        EXPECT_NEAR(fields[0].toDouble(), particles[i].x, 1e-5 * particles[i].x);
        EXPECT_NEAR(fields[2].toDouble(), particles[i].diameter, 1e-5 * particles[i].diameter);
    }
}

TEST_F(ParticleChartFixture, SavesAPicture)
{
    QTemporaryDir dir;
    chart.fullFillSquareSEM(rosinRammler(), QPointF(0.0, 100e-6));
    chart.showRule(true, 500);
    ASSERT_TRUE(chart.saveImage(dir.path(), QStringLiteral("2024-05-01-09-07-03_2DView_0_100"),
                                QStringLiteral("jpg"), 100));
    const QImage saved(dir.filePath(QStringLiteral("2024-05-01-09-07-03_2DView_0_100.jpg")));
    // The saved file has the picture size of 500 by 500.
    EXPECT_EQ(saved.size(), QSize(500, 500));
}
