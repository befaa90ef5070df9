#ifndef VPEAK_H
#define VPEAK_H

#include "granudist_export.h"

#include <QPair>
#include <QPointF>

// One peak of a particle size distribution. Kind codes: 1 normal, 2 log-normal,
// 3 power law, any other value Rosin-Rammler. Sizes are in metres.
class GRANUDIST_EXPORT VPeak
{
public:
    VPeak();
    VPeak(double fraction, int mode, float value, double shape);
    VPeak(QPair<QPointF, QPointF> pair);

    void accept(double fraction, int mode, float value, double shape);
    void accept(QPair<QPointF, QPointF> pair);

    // ((fraction, kind code), (value, shape))
    QPair<QPointF, QPointF> oldDataMode() const;

    double fraction;
    int mode;
    double value;
    double shape;
};

#endif
