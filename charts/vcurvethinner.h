#pragma once

#include "vcharts_export.h"

#include <QPointF>
#include <QVector>

// Reduces a long curve to what a given number of pixel columns can show: per
// column the first, the lowest, the highest and the last point, in curve order.
// A line through them covers the same pixels as a line through all points.
class VCHARTS_EXPORT VCurveThinner
{
public:
    // Curves whose x is not ascending, and curves short enough to draw whole,
    // come back unchanged. Points outside [xMin, xMax] are dropped except the
    // nearest one on each side, which carries the line to the edge.
    static QVector<QPointF> thin(const QVector<QPointF> &points, double xMin, double xMax,
                                 int columns);
};
