/*
 * Shortens a curve sorted by x to the part that falls on screen. isAscending guards the binary
 * searches that find the slice inside [xMin, xMax]. The slice is walked once, grouping consecutive
 * points by pixel column and keeping up to four indices per group in curve order. One neighbour
 * before and one after the slice are added so the line reaches the plot edges.
 */
#include "vcurvethinner.h"

#include <algorithm>
#include <cmath>

namespace {

bool isAscending(const QVector<QPointF> &points)
{
    for (int i = 1; i < points.size(); ++i) {
        if (points[i].x() < points[i - 1].x())
            return false;
    }
    return true;
}

} // namespace

QVector<QPointF> VCurveThinner::thin(const QVector<QPointF> &points, double xMin, double xMax,
                                     int columns)
{
    // Up to four points per column are kept; shorter curves are not worth it.
    if (columns < 1 || points.size() <= 4 * columns || !(xMin < xMax) || !isAscending(points))
        return points;

    const auto first = std::lower_bound(points.cbegin(), points.cend(), xMin,
                                        [](const QPointF &p, double x) { return p.x() < x; });
    const auto last = std::upper_bound(points.cbegin(), points.cend(), xMax,
                                       [](double x, const QPointF &p) { return x < p.x(); });
    // begin is the first point with x >= xMin and end the first with x > xMax.
    const int begin = int(first - points.cbegin());
    const int end = int(last - points.cbegin());

    QVector<QPointF> thinned;
    thinned.reserve(4 * columns + 2);
    if (begin > 0)
        thinned.append(points[begin - 1]);

    const double width = (xMax - xMin) / columns;
    int i = begin;
    while (i < end) {
        // A point at exactly xMax would compute column = columns; the min puts it into the last
        // column.
        const int column = std::min(columns - 1, int((points[i].x() - xMin) / width));
        int j = i;
        int lowest = i;
        int highest = i;
        while (j < end && std::min(columns - 1, int((points[j].x() - xMin) / width)) == column) {
            if (points[j].y() < points[lowest].y())
                lowest = j;
            if (points[j].y() > points[highest].y())
                highest = j;
            ++j;
        }
        // These indices never decrease, so unique removes every repeat; a one-point column keeps
        // one point.
        int kept[4] = {i, std::min(lowest, highest), std::max(lowest, highest), j - 1};
        const int count = int(std::unique(kept, kept + 4) - kept);
        for (int k = 0; k < count; ++k)
            thinned.append(points[kept[k]]);
        i = j;
    }

    if (end < points.size())
        thinned.append(points[end]);
    return thinned;
}
