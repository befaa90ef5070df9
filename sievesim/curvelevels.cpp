/*
 * Turns step numbers into sizes on a curve of points, caching each step's size. levelOf scales a
 * step between the curve's first and last y with sievedraw::scale. sizeAt interpolates x on the
 * first segment whose y range, open below and closed above, holds that level, and otherwise
 * returns the last point's x.
 */
#include "curvelevels.h"

#include "sievedraw.h"

CurveLevels::CurveLevels(QVector<QPointF> curve)
    : curve(curve)
{
    known.fill(false);
}

bool CurveLevels::isEmpty() const
{
    return curve.isEmpty();
}

float CurveLevels::levelOf(int step) const
{
    // first() and last() need a non-empty curve.
    const float first = static_cast<float>(curve.first().y());
    const float last = static_cast<float>(curve.last().y());
    return static_cast<float>(sievedraw::scale(first, last, step));
}

double CurveLevels::sizeAt(float level) const
{
    for (int i = 0; i + 1 < curve.size(); ++i) {
        if (curve.at(i).y() < level && level <= curve.at(i + 1).y())
            return guardedLinearX(curve.at(i), curve.at(i + 1), level);
    }
    return curve.last().x();
}

double CurveLevels::sizeOfStep(int step)
{
    // Steps count from 1, so step 1 uses slot 0 of known and sizes.
    const int slot = step - 1;
    if (!known[slot]) {
        sizes[slot] = sizeAt(levelOf(step));
        known[slot] = true;
    }
    return sizes[slot];
}
