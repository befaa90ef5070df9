/*
 * Checks how a chart is saved as a picture file. The fixture puts a 600 x 400 spline chart with
 * one triangular frequency curve on a transparent, slightly larger page, and names a Project
 * subfolder that does not exist yet. The tests expect a JPEG of the chart's size with white
 * corners and a drawn curve. They also expect numbered names instead of overwriting, the folder
 * created on demand, refusal of names or formats that could leave the folder, a quality value that
 * changes the file size, and nothing written for an unknown format.
 */
#include "vbarchart.h"
#include "vsplinechart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A margin of 240 on each channel leaves room for JPEG noise on a white ground.
bool nearWhite(const QColor &color)
{
    return color.red() > 240 && color.green() > 240 && color.blue() > 240;
}

struct ChartImageFixture : ::testing::Test
{
    ChartImageFixture()
        : chart(&page)
    {
        // The workspace pages are transparent: corners of the chart see through.
        page.setStyleSheet(QStringLiteral("background:transparent;"));
        page.resize(620, 420);
        chart.setGeometry(0, 0, 600, 400);
        chart.setTitle(QStringLiteral("PSD Frequency"));
        // The peak of 15 000 at 250 sits halfway up the 0 to 30 000 axis, well inside the plot.
        chart.addNewGroup(QStringLiteral("Frequency"), {{0, 0}, {250, 15000}, {500, 0}});
        chart.setRangeX(0, 500);
        chart.setRangeY(0, 30000);
    }
    QString folder() const { return dir.filePath(QStringLiteral("Project")); }

    QTemporaryDir dir;
    QWidget page;
    VSplineChart chart;
};

} // namespace

TEST_F(ChartImageFixture, JpegHasWhiteCornersAndTheChartSize)
{
    ASSERT_TRUE(chart.saveImage(folder(), QStringLiteral("2024-05-01-09-07-03_psd_bar"),
                                QStringLiteral("jpg"), 100));
    const QImage picture(folder() + QStringLiteral("/2024-05-01-09-07-03_psd_bar.jpg"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(600, 400));
    for (const QPoint corner : {QPoint(0, 0), QPoint(599, 0), QPoint(0, 399), QPoint(599, 399)})
        EXPECT_TRUE(nearWhite(picture.pixelColor(corner))) << corner.x() << "," << corner.y();

    // The chart itself is drawn, not only its background: the curve is blue.
    int curvePixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Strong blue with little red marks a curve pixel; more than 300 of them show that the
            // curve itself was painted.
            curvePixels += c.blue() > 150 && c.red() < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(curvePixels, 300);
}

TEST_F(ChartImageFixture, NeverOverwritesAndCreatesTheFolder)
{
    const QString nested = dir.filePath(QStringLiteral("a/b/c"));
    const QString name = QStringLiteral("shot");
    // Three saves give shot.jpg, shot_1.jpg and shot_2.jpg. After the user's shot_3.jpg, the next
    // free number is 4.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(chart.saveImage(nested, name, QStringLiteral("jpg"), 100));
    // A file of the user's in the way is skipped, not replaced.
    QFile own(nested + QStringLiteral("/shot_3.jpg"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    ASSERT_TRUE(chart.saveImage(nested, name, QStringLiteral("jpg"), 100));

    const QStringList files = QDir(nested).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files,
              QStringList({"shot.jpg", "shot_1.jpg", "shot_2.jpg", "shot_3.jpg", "shot_4.jpg"}));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("mine"));
    EXPECT_FALSE(QImage(nested + QStringLiteral("/shot_4.jpg")).isNull());
}

TEST_F(ChartImageFixture, RefusesNamesThatLeaveTheFolder)
{
    // The refused entries are separators of either kind, a double dot anywhere in the name, an
    // empty name, and a format holding a slash or a double dot.
    const QString refused[][2] = {{"../escape", "jpg"}, {"a/b", "jpg"},   {"a\\b", "jpg"},
                                  {"..", "jpg"},        {"x..y", "jpg"},  {"", "jpg"},
                                  {"name", "/jpg"},     {"name", "..jpg"}};
    for (const auto &entry : refused)
        EXPECT_FALSE(chart.saveImage(folder(), entry[0], entry[1], 100)) << entry[0].toStdString();
    // A refused save creates nothing, not even the Project folder.
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(ChartImageFixture, QualityReachesTheWriter)
{
    ASSERT_TRUE(chart.saveImage(folder(), QStringLiteral("low"), QStringLiteral("jpg"), 5));
    ASSERT_TRUE(chart.saveImage(folder(), QStringLiteral("high"), QStringLiteral("jpg"), 100));
    EXPECT_LT(QFileInfo(folder() + QStringLiteral("/low.jpg")).size(),
              QFileInfo(folder() + QStringLiteral("/high.jpg")).size() / 2);
}

TEST(ChartImage, UnknownFormatWritesNothing)
{
    QTemporaryDir dir;
    VBarChart chart(nullptr);
    chart.resize(300, 200);
    EXPECT_FALSE(chart.saveImage(dir.path(), QStringLiteral("shot"), QStringLiteral("xyz"), 100));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}
