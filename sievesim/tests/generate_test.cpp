/*
 * Tests mesh generation, where each hole width is drawn from a curve of cumulative number shares
 * of a normal peak. A helper builds that curve the long way through the distribution calculator.
 * The count tests then compare the generated holes, draw by draw, with plain draws on that curve
 * under a shared counter and second. Further tests cover counts and areas that yield no holes,
 * zero spread, widths capped at the top of the number range, and meshes sized to cover an area.
 */
#include "granudist.h"
#include "samesecond.h"
#include "sievedraw.h"
#include "sievesim.h"
#include "sievesimseam.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>

namespace {

// The hole-width curve the long way: a full run of the normal peak, its number
// distribution and the prefix sums of it, sizes turned into micrometres.
QVector<QPointF> plainHoleCurve(double mean, double spread)
{
    VPeak peak;
    // The peak is given in metres, hence the divisions by 1e6; the mean is rounded to single
    // precision.
    peak.accept(1.0, 1, static_cast<float>(mean / 1e6), spread / 1e6);
    VPeakDistribution distribution;
    distribution.append(peak);
    Granudist calculator;
    calculator.acquire(distribution);
    calculator.run();
    const QVector<QPointF> numbers = calculator.generateNumericFrequency();

    QVector<float> sums;
    float sum = 0.0f;
    for (const QPointF &point : numbers) {
        // The running sum is rounded to single precision after each addition, so every prefix is a
        // single-precision value.
        sum = static_cast<float>(sum + point.y());
        sums.append(sum);
    }
    QVector<QPointF> curve;
    for (int i = 0; i < numbers.size(); ++i) {
        const float size = static_cast<float>(numbers.at(i).x()) * 1e6f;
        // Sizes return to micrometres, and each prefix is divided by the total, so the last point
        // is exactly 1.
        curve.append(QPointF(size, static_cast<float>(sums.at(i) / sums.last())));
    }
    return curve;
}

// The size that level k picks: the first segment rising through it, by linear interpolation.
double sizeOfLevel(const QVector<QPointF> &curve, int k)
{
    const float first = static_cast<float>(curve.first().y());
    const float last = static_cast<float>(curve.last().y());
    // Level k / 100 is scaled into the curve's y range and rounded to single precision; a curve
    // running from 0 to 1 at k = 25 gives 0.25.
    const float level = static_cast<float>(first + ((last - first) * k) / 100.0);
    for (int i = 0; i + 1 < curve.size(); ++i) {
        const QPointF a = curve.at(i);
        const QPointF b = curve.at(i + 1);
        // The strict lower and inclusive upper bound pick the first segment with a.y < level <=
        // b.y, so flat runs are skipped; if no segment qualifies, the last size is returned.
        if (a.y() < level && level <= b.y())
            return a.x() + (level - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
    }
    return curve.last().x();
}

class GenerateMesh : public ::testing::Test
{
protected:
    // The curve has over 9000 points, so it is built once for the suite, shared by its tests and
    // freed at the end.
    static void SetUpTestSuite() { curve = new QVector<QPointF>(plainHoleCurve(100, 10)); }
    static void TearDownTestSuite()
    {
        delete curve;
        curve = nullptr;
    }
    static QVector<QPointF> *curve;
};

QVector<QPointF> *GenerateMesh::curve = nullptr;

} // namespace

TEST_F(GenerateMesh, HoleCurveRisesFromZeroToOneOverTheNumberRange)
{
    ASSERT_GT(curve->size(), 9000);
    EXPECT_EQ(curve->first().x(), 0.0);
    EXPECT_EQ(curve->first().y(), 0.0);
    EXPECT_EQ(curve->last().y(), 1.0);
    EXPECT_NEAR(curve->at(1).x(), 5.0, 0.05);
    EXPECT_NEAR(curve->last().x(), 500.0, 0.05);
}

TEST_F(GenerateMesh, CountFormDrawsEachHoleFromTheHundredLevelSizes)
{
    QSet<double> levelSizes;
    // Only these 100 sizes can come out of the count form.
    for (int k = 1; k <= 100; ++k)
        levelSizes.insert(sizeOfLevel(*curve, k));

    Sievesim sim;
    const GranudistSquareMesh mesh = sim.generateMeshUM(100.0, 10.0, 20.0, 400);
    // The count form takes one draw per hole and leaves the cursor at 0.
    EXPECT_EQ(SievesimSeam::randomCount(sim), 400);
    ASSERT_EQ(mesh.holeCount(), 400);
    EXPECT_EQ(mesh.cursor, 0);
    QSet<double> distinct;
    for (int i = 0; i < mesh.holeCount(); ++i) {
        const GranudistSquareMeshHole hole = mesh.at(i);
        EXPECT_EQ(hole.nominal, 100.0);
        EXPECT_EQ(hole.wire, 20.0);
        EXPECT_EQ(hole.index, i);
        EXPECT_TRUE(levelSizes.contains(hole.size)) << hole.size;
        // Levels 0.01..1 of a normal peak of spread 10 stay within about five spreads.
        EXPECT_GT(hole.size, 50.0);
        EXPECT_LT(hole.size, 150.0);
        distinct.insert(hole.size);
    }
    EXPECT_GT(distinct.size(), 50);
}

TEST(GenerateMeshCount, EqualsDrawingFromTheFullCurveHoleByHole)
{
    struct Case
    {
        double mean;
        double spread;
    };
    // Typical sieves, a peak narrower than the grid step, and a wide peak whose number
    // distribution piles up at the 5 um end of the range.
    const Case cases[] = {{100.0, 10.0}, {45.0, 4.0}, {100.0, 0.02}, {10.0, 20.0}};
    // Enough holes that every one of the 100 levels is drawn, so every level size is compared.
    const int holes = 2000;
    const int start = 5000;
    for (const Case &c : cases) {
        const QVector<QPointF> curve = plainHoleCurve(c.mean, c.spread);
        Sievesim fast;
        Sievesim plain;
        GranudistSquareMesh mesh;
        QVector<double> expected;
        const long long second = inOneSecond([&] {
            // Both counters are reset inside the work, so a retry repeats the same seeds.
            SievesimSeam::randomCount(fast) = SievesimSeam::randomCount(plain) = start;
            expected.clear();
            mesh = fast.generateMeshUM(c.mean, c.spread, 40.0, holes);
            for (int i = 0; i < holes; ++i)
                expected.append(plain.randDiameter(curve));
        });
        ASSERT_GE(second, 0);
        EXPECT_EQ(SievesimSeam::randomCount(fast), SievesimSeam::randomCount(plain));
        ASSERT_EQ(mesh.holeCount(), holes);
        QSet<int> levels;
        for (int i = 0; i < holes; ++i) {
            // Recording each draw's level checks that 2000 holes really reached all 100 levels.
            levels.insert(sievedraw::level(
                sievedraw::seed(start + i + 1, static_cast<std::uint32_t>(second))));
            // Exact equality: the fast path must give the same bits as drawing on the full curve.
            ASSERT_EQ(mesh.at(i).size, expected.at(i)) << c.mean << " um, hole " << i;
        }
        EXPECT_EQ(levels.size(), 100);
    }
}

TEST(GenerateMeshCount, NoHolesBelowACountOfOne)
{
    Sievesim sim;
    // Counts of zero and below give no holes and take no draw.
    for (int count : {0, -3}) {
        const GranudistSquareMesh mesh = sim.generateMeshUM(100.0, 10.0, 20.0, count);
        EXPECT_EQ(mesh.holeCount(), 0);
        EXPECT_EQ(mesh.cursor, 0);
    }
    EXPECT_EQ(SievesimSeam::randomCount(sim), 0);
}

TEST(GenerateMeshCount, WithoutSpreadEveryHoleIsTheMean)
{
    struct Case
    {
        double mean;
        double spread;
    };
    // Also beyond the 500 um top of the number range.
    for (const Case &c : {Case{73.5, 0.0}, Case{73.5, -2.0}, Case{800.0, 0.0}}) {
        Sievesim sim;
        const GranudistSquareMesh mesh = sim.generateMeshUM(c.mean, c.spread, 40.0, 25);
        ASSERT_EQ(mesh.holeCount(), 25);
        for (const GranudistSquareMeshHole &hole : mesh.holes)
            EXPECT_EQ(hole.size, c.mean);
        EXPECT_EQ(SievesimSeam::randomCount(sim), 25); // still one draw per hole
    }
}

TEST(GenerateMeshCount, HolesStayWithinTheNumberRange)
{
    Sievesim sim;
    const GranudistSquareMesh mesh = sim.generateMeshUM(800.0, 10.0, 40.0, 50);
    ASSERT_EQ(mesh.holeCount(), 50);
    // The top of the number range is 5e-4 m in single precision.
    const double top = static_cast<float>(5e-4f * 1e6);
    for (const GranudistSquareMeshHole &hole : mesh.holes)
        EXPECT_LE(hole.size, top);
}

TEST(GenerateMeshArea, UnitCellsJustCoverTheArea)
{
    Sievesim sim;
    const double area = 1e6;
    // A double argument selects the area form: holes are added until their unit cells, (0.5 * wire
    // + size)^2 summed in single precision, reach the area.
    const GranudistSquareMesh mesh = sim.generateMeshUM(100.0, 10.0, 20.0, area);
    // About 1e6 / 110^2 = 83 cells.
    ASSERT_GT(mesh.holeCount(), 60);
    ASSERT_LT(mesh.holeCount(), 110);
    EXPECT_EQ(SievesimSeam::randomCount(sim), mesh.holeCount());
    float covered = 0.0f;
    for (int i = 0; i < mesh.holeCount(); ++i) {
        EXPECT_EQ(mesh.at(i).index, i);
        const float side = static_cast<float>(0.5 * 20.0 + mesh.at(i).size);
        const float cell = static_cast<float>(static_cast<double>(side) * side);
        // Just before the last hole the cells still fall short, so no more holes are made than the
        // area needs.
        if (i + 1 == mesh.holeCount()) {
            EXPECT_LT(covered, area);
        }
        covered = static_cast<float>(static_cast<double>(covered) + cell);
    }
    EXPECT_GE(covered, area);
}

TEST(GenerateMeshArea, AreasThatGiveNoHoles)
{
    Sievesim sim;
    // Zero, negative, NaN and infinite areas give no holes and take no draw.
    for (double area : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
        EXPECT_EQ(sim.generateMeshUM(100.0, 10.0, 20.0, area).holeCount(), 0) << area;
    }
    EXPECT_EQ(SievesimSeam::randomCount(sim), 0);
}
