/*
 * Holds one peak's fraction, kind code, size and shape, filled from four values or from a pair of
 * points and turned back into that pair.
 */
#include "vpeak.h"

#include "kindcode.h"

VPeak::VPeak()
    : fraction(0.0)
    , mode(0)
    , value(0.0)
    , shape(0.0)
{}

VPeak::VPeak(double fraction, int mode, float value, double shape)
{
    accept(fraction, mode, value, shape);
}

VPeak::VPeak(QPair<QPointF, QPointF> pair)
{
    accept(pair);
}

void VPeak::accept(double fraction, int mode, float value, double shape)
{
    this->fraction = fraction;
    this->mode = mode;
    // The float size is widened, so it keeps only single precision.
    this->value = value;
    this->shape = shape;
}

void VPeak::accept(QPair<QPointF, QPointF> pair)
{
    fraction = pair.first.x();
    mode = kindCodeFrom(pair.first.y());
    value = pair.second.x();
    shape = pair.second.y();
}

QPair<QPointF, QPointF> VPeak::oldDataMode() const
{
    return qMakePair(QPointF(fraction, mode), QPointF(value, shape));
}
