#ifndef CURVELEVELS_H
#define CURVELEVELS_H

#include "granudist.h"

#include <QPointF>
#include <QVector>

#include <array>

// The line through p1 and p2 at value y, held at p1.x where it would not rise through y.
inline double guardedLinearX(QPointF p1, QPointF p2, double y)
{
    if (y <= p1.y() || p2.y() < 0)
        return p1.x();
    return Granudist::findLinearX(p1, p2, y);
}

// Sizes that the levels of the random source pick on one cumulative curve
// (internal to the library). A generated sieve draws many holes from one curve,
// so the size of each of the 100 levels is found once.
class CurveLevels
{
public:
    explicit CurveLevels(QVector<QPointF> curve);

    bool isEmpty() const;
    // The level of draw `step` (1..100) between the curve's first and last value.
    float levelOf(int step) const;
    // The first segment with y_i < level <= y_(i+1) gives the size; else the last point's size.
    double sizeAt(float level) const;
    double sizeOfStep(int step);

private:
    QVector<QPointF> curve;
    std::array<double, 100> sizes;
    std::array<bool, 100> known;
};

#endif
