/*
 * Tests VCurveThinner::thin, which shrinks a curve to what a given number of pixel columns over an
 * x range can show. randomWalk builds a seeded noisy curve with x rising by 0.05 per point.
 * columnOf is the test's own column index for an x value. The first test compares the first, last,
 * lowest and highest point of each column before and after thinning. The other two check that a
 * one-point spike is kept and that curves the thinner cannot or need not thin come back unchanged.
 */
#include "vcurvethinner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

QVector<QPointF> randomWalk(int count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::normal_distribution<double> step(0.0, 1.0);
    QVector<QPointF> points;
    double y = 0.0;
    for (int i = 0; i < count; ++i) {
        y += step(generator);
        points.append(QPointF(i * 0.05, y));
    }
    return points;
}

int columnOf(double x, double xMin, double xMax, int columns)
{
    // The index is clamped so that x equal to xMax falls in the last column. For example, x 600 on
    // 100 to 600 with 300 columns gives 500 / (500 / 300) = 300, which is clamped to 299.
    return std::min(columns - 1, int((x - xMin) / ((xMax - xMin) / columns)));
}

} // namespace

TEST(VCurveThinner, KeepsWhatEveryPixelColumnShows)
{
    const QVector<QPointF> points = randomWalk(20000, 3);
    const double xMin = 100.0;
    const double xMax = 600.0;
    const int columns = 300;
    const QVector<QPointF> thinned = VCurveThinner::thin(points, xMin, xMax, columns);
    // At most four points per column (first, last, lowest and highest), plus one neighbour on each
    // side of the range.
    ASSERT_LE(thinned.size(), 4 * columns + 2);

    // A subsequence of the curve, from the last point before the range to the
    // first point after it.
    int at = 0;
    for (const QPointF &point : thinned) {
        // The scan only moves forward, so the thinned points must appear in the curve's own order.
        while (at < points.size() && (points[at].x() != point.x() || points[at].y() != point.y()))
            ++at;
        ASSERT_LT(at, points.size());
    }
    // With x = i * 0.05, point 1999 is at 99.95, the last point before 100. Point 12001 is at
    // 600.05, the first point after 600.
    EXPECT_EQ(thinned.first().x(), points[1999].x());
    EXPECT_EQ(thinned.last().x(), points[12001].x());

    // Per column: the same first, last, lowest and highest point as the whole curve.
    struct Extent
    {
        // The low and high fields start at opposite extremes, so the first point in a column
        // replaces both.
        double firstX = 0, lastX = 0, low = 1e300, high = -1e300;
        bool seen = false;
    };
    const auto extents = [&](const QVector<QPointF> &curve) {
        QVector<Extent> result(columns);
        for (const QPointF &p : curve) {
            if (p.x() < xMin || p.x() > xMax)
                continue;
            Extent &e = result[columnOf(p.x(), xMin, xMax, columns)];
            if (!e.seen)
                e.firstX = p.x();
            e.seen = true;
            e.lastX = p.x();
            e.low = std::min(e.low, p.y());
            e.high = std::max(e.high, p.y());
        }
        return result;
    };
    const QVector<Extent> whole = extents(points);
    const QVector<Extent> kept = extents(thinned);
    for (int c = 0; c < columns; ++c) {
        ASSERT_EQ(whole[c].seen, kept[c].seen) << c;
        EXPECT_EQ(whole[c].firstX, kept[c].firstX) << c;
        EXPECT_EQ(whole[c].lastX, kept[c].lastX) << c;
        EXPECT_EQ(whole[c].low, kept[c].low) << c;
        EXPECT_EQ(whole[c].high, kept[c].high) << c;
    }
}

TEST(VCurveThinner, ANarrowSpikeSurvives)
{
    QVector<QPointF> points;
    for (int i = 0; i < 10000; ++i)
        points.append(QPointF(i, i == 5001 ? 1000.0 : 0.0));
    // 100 columns of 100 points each. The spike at 5001 is the highest point of its column, so it
    // must stay while the flat rest is cut below 400 points.
    const QVector<QPointF> thinned = VCurveThinner::thin(points, 0, 10000, 100);
    EXPECT_LT(thinned.size(), 400);
    EXPECT_TRUE(std::any_of(thinned.cbegin(), thinned.cend(),
                            [](const QPointF &p) { return p.x() == 5001 && p.y() == 1000; }));
}

TEST(VCurveThinner, LeavesCurvesItCannotOrNeedNotThin)
{
    QVector<QPointF> backAndForth = randomWalk(5000, 4);
    // Swapping two points breaks the ascending order of x.
    std::swap(backAndForth[10], backAndForth[20]);
    const struct
    {
        QVector<QPointF> points;
        double xMin;
        double xMax;
        int columns;
    } cases[] = {
        {randomWalk(400, 5), 0, 20, 100},   // short enough to draw whole
        {backAndForth, 0, 250, 100},        // x not ascending, such as a closed outline
        {randomWalk(5000, 6), 250, 0, 100}, // no range
        {randomWalk(5000, 7), 0, 250, 0},
    };
    for (const auto &c : cases) {
        const QVector<QPointF> thinned = VCurveThinner::thin(c.points, c.xMin, c.xMax, c.columns);
        // Each case must come back as an exact copy, point by point.
        ASSERT_EQ(thinned.size(), c.points.size());
        for (int i = 0; i < thinned.size(); ++i) {
            ASSERT_EQ(thinned[i].x(), c.points[i].x());
            ASSERT_EQ(thinned[i].y(), c.points[i].y());
        }
    }
}
