/*
 * Exercises VSplineChart through its public calls only: axis ranges and tick counts, replacing a
 * group's points with acquireData, curves holding NaN and infinite coordinates, thinning of long
 * curves to the widget width and the x range shown, the six-argument form that scales and rounds,
 * the text of copyData, and the chart the embedded view displays. Each test builds its own chart.
 * Stored points and drawn points are checked apart: points() keeps what was given, drawnPoints()
 * what reaches the series.
 */
#include "vsplinechart.h"

#include <QCoreApplication>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Planted into curves to check that stored data keeps non-finite values while drawn data leaves
// them out.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(VSplineChart, RangesTicksAndTitles)
{
    VSplineChart chart(nullptr);
    chart.setTitle(QStringLiteral("PSD Frequency"));
    chart.setRangeX(0, 500);
    chart.setRangeXTick(5, 5);
    chart.setRangeY(0, 30000);
    chart.setRangeYTick(6, 2);
    // A reversed range is passed after a valid one; the expectations below require it to be
    // ignored, so the range stays 0 to 500.
    chart.setRangeX(500, 0);

    EXPECT_EQ(chart.name(), QStringLiteral("PSD Frequency"));
    EXPECT_EQ(chart.rangeX().first, 0.0);
    EXPECT_EQ(chart.rangeX().second, 500.0);
    EXPECT_EQ(chart.rangeY().second, 30000.0);
    // Intervals become tick marks: 5 major intervals give 6 ticks and 5 minor intervals give 4
    // minor ticks between them; on y, 6 and 2 give 7 and 1.
    EXPECT_EQ(chart.valueAxisX()->tickCount(), 6);
    EXPECT_EQ(chart.valueAxisX()->minorTickCount(), 4);
    EXPECT_EQ(chart.axisY()->tickCount(), 7);
    EXPECT_EQ(chart.axisY()->minorTickCount(), 1);
}

TEST(VSplineChart, AcquireDataReplacesOnlyTheNamedGroup)
{
    VSplineChart chart(nullptr);
    chart.addNewGroup(QStringLiteral("Original"), {});
    chart.addNewGroup(QStringLiteral("Up"), {{1, 1}});
    // The second call must replace these two points rather than add to them, and the call for the
    // unknown group "Down" must create nothing.
    chart.acquireData(QStringLiteral("Original"), {{1, 2}, {3, 4}});
    chart.acquireData(QStringLiteral("Original"), {{5, 6}});
    chart.acquireData(QStringLiteral("Down"), {{7, 8}});

    // Group names come back in creation order.
    EXPECT_EQ(chart.groupNames(), QStringList({QStringLiteral("Original"), QStringLiteral("Up")}));
    const QVector<QPointF> original = chart.points(QStringLiteral("Original"));
    ASSERT_EQ(original.size(), 1);
    EXPECT_EQ(original[0].x(), 5.0);
    EXPECT_EQ(original[0].y(), 6.0);
    EXPECT_EQ(chart.points(QStringLiteral("Up")).size(), 1);
    EXPECT_TRUE(chart.points(QStringLiteral("Down")).isEmpty());
}

TEST(VSplineChart, LongCurveWithPointsThatAreNotFinite)
{
    VSplineChart chart(nullptr);
    chart.addNewGroup(QStringLiteral("Frequency"), {});
    QVector<QPointF> curve;
    for (int i = 0; i < 20000; ++i)
        curve.append(QPointF(i * 0.05, i % 1000 == 7 ? notANumber : i * 2.0));
    // Point 100 has y = 200, so with an infinite x it becomes the line "inf\t200".
    curve[100].setX(infinity);
    chart.acquireData(QStringLiteral("Frequency"), curve);

    // All 20000 points are stored, non-finite ones included.
    EXPECT_EQ(chart.points(QStringLiteral("Frequency")).size(), 20000);
    const QVector<QPointF> drawn = chart.drawnPoints(QStringLiteral("Frequency"));
    ASSERT_FALSE(drawn.isEmpty());
    for (const QPointF &point : drawn)
        ASSERT_TRUE(std::isfinite(point.x()) && std::isfinite(point.y()));

    // The group name takes the first line, so point i sits on line i + 1 and there are 20001
    // lines.
    const QStringList lines = chart.copyData().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 20001);
    EXPECT_EQ(lines[0], QStringLiteral("Frequency"));
    EXPECT_EQ(lines[8], QStringLiteral("0.35\tnan"));
    EXPECT_EQ(lines[101], QStringLiteral("inf\t200"));
    // The last point is i = 19999: x = 999.95, y = 39998.
    EXPECT_EQ(lines[20000], QStringLiteral("999.95\t39998"));

    // Drawing must still succeed with non-finite values in the data.
    chart.resize(600, 400);
    EXPECT_FALSE(chart.grab().isNull());
}

TEST(VSplineChart, LongCurvesAreThinnedToTheWidthAndRangeShown)
{
    VSplineChart chart(nullptr);
    chart.resize(600, 400);
    chart.setRangeX(0, 1000);
    chart.addNewGroup(QStringLiteral("Frequency"), {});
    QVector<QPointF> curve;
    for (int i = 0; i < 20000; ++i)
        curve.append(QPointF(i * 0.05, (i * 7919) % 1000)); // jagged at pixel scale
    chart.acquireData(QStringLiteral("Frequency"), curve);
    const int wide = chart.drawnPoints(QStringLiteral("Frequency")).size();
    // At most four points per pixel column, plus one neighbour on each side of the range; the
    // bound takes the full 600 pixel width as the column count.
    EXPECT_LE(wide, 4 * 600 + 2);

    // A narrower range draws its own points and the first one beyond it.
    chart.setRangeX(0, 100);
    // x from 0 to 100 covers the points up to index 2000; nothing lies before x = 0, so the first
    // drawn point is the curve's first and the last is the point just past the range.
    const QVector<QPointF> narrow = chart.drawnPoints(QStringLiteral("Frequency"));
    EXPECT_LE(narrow.size(), 2002);
    EXPECT_EQ(narrow.first().x(), 0.0);
    EXPECT_EQ(narrow.last().x(), curve[2001].x());

    // Narrowing the widget and setting the range again must thin to the new width while the stored
    // curve stays whole.
    chart.resize(300, 400);
    chart.setRangeX(0, 1000);
    EXPECT_LE(chart.drawnPoints(QStringLiteral("Frequency")).size(), 4 * 300 + 2);
    EXPECT_EQ(chart.points(QStringLiteral("Frequency")).size(), 20000);
}

TEST(VSplineChart, SixArgumentFormScalesAndRoundsBothAxes)
{
    VSplineChart chart(nullptr);
    chart.addNewGroup(QStringLiteral("Numerical Frequency"), {});
    // Sizes in metres to micrometres, number fractions times 1e5, two decimals each.
    chart.acquireData(QStringLiteral("Numerical Frequency"),
                      {{1.234567e-5, 0.0123456}, {5e-4, 2.5e-8}, {-3.3333e-6, notANumber}},
                      1000000.0, 2, 100000.0, 2);
    // Traced: 1.234567e-5 x 1e6 = 12.34567, rounded to 12.35; 0.0123456 x 1e5 = 1234.56; 2.5e-8 x
    // 1e5 = 0.0025, rounded to 0; -3.3333e-6 x 1e6 = -3.3333, rounded to -3.33; NaN stays NaN.
    const QVector<QPointF> points = chart.points(QStringLiteral("Numerical Frequency"));
    ASSERT_EQ(points.size(), 3);
    EXPECT_DOUBLE_EQ(points[0].x(), 12.35);
    EXPECT_DOUBLE_EQ(points[0].y(), 1234.56);
    EXPECT_DOUBLE_EQ(points[1].x(), 500.0);
    EXPECT_EQ(points[1].y(), 0.0);
    EXPECT_DOUBLE_EQ(points[2].x(), -3.33);
    EXPECT_TRUE(std::isnan(points[2].y()));
    // Only the point whose y is NaN is left out of the drawing.
    EXPECT_EQ(chart.drawnPoints(QStringLiteral("Numerical Frequency")).size(), 2);
}

TEST(VSplineChart, CopyDataListsGroupsThenPoints)
{
    VSplineChart chart(nullptr);
    chart.addNewGroup(QStringLiteral("Original"), {{10, 0.5}, {12.3456789, 1e-7}});
    chart.addNewGroup(QStringLiteral("Up"), {});
    chart.addNewGroup(QStringLiteral("Down"), {{-0.0, 1000000}});
    // Six significant digits turn 12.3456789 into 12.3457 and 1e-7 into 1e-07; the empty group
    // still gets its name line, and negative zero is expected as 0.
    EXPECT_EQ(chart.copyData(),
              QStringLiteral("Original\n10\t0.5\n12.3457\t1e-07\nUp\nDown\n0\t1e+06"));
}

// The sanitizer build reports the chart view's own first chart if it is lost once
// events have run; the last chart made stays referenced inside Qt, so make two.
TEST(VSplineChart, ViewShowsOnlyTheChartsOwnChart)
{
    for (int i = 0; i < 2; ++i) {
        QWidget page;
        auto *chart = new VSplineChart(&page);
        // The view is a child widget of the chart, found by type.
        auto *view = chart->findChild<QtCharts::QChartView *>();
        ASSERT_NE(view, nullptr);
        // The view must show the chart owned by VChartWidget, not the one it starts with.
        EXPECT_EQ(view->chart(), chart->chart());
        QCoreApplication::processEvents();
        // Deleting the chart before the page goes out of scope also takes its view with it; events
        // are processed on both sides of the delete.
        delete chart;
        QCoreApplication::processEvents();
    }
}
