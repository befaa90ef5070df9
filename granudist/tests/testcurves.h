#ifndef TESTCURVES_H
#define TESTCURVES_H

#include "granudist.h"

#include <QPair>
#include <QPointF>
#include <QVector>

#include <initializer_list>

inline QPair<QPointF, QPointF> pairOf(double fraction, double kind, double value, double shape)
{
    return qMakePair(QPointF(fraction, kind), QPointF(value, shape));
}

inline QVector<QPointF> curveOf(std::initializer_list<QPointF> points)
{
    return QVector<QPointF>(points);
}

// A power law of exponent 2 and size 1e-3 m on the default grid: F(x) = x / 1e-3 and
// f(x) = 1e3, so linear interpolation is exact.
inline Granudist uniformDistribution()
{
    Granudist g(1.0, 3, 1e-3f, 2.0);
    g.run();
    return g;
}

#endif
