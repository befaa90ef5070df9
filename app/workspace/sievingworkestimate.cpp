/*
 * Estimates the cost of a sieving run from its step count and from the number of size classes with
 * a nonzero share, counted once in the constructor. Encounters, seconds and the long-run test are
 * all derived from these two values.
 */
#include "sievingworkestimate.h"

#include "sievesim.h"

SievingWorkEstimate::SievingWorkEstimate(int steps, const QVector<QPointF> &curve)
    : steps(steps)
{
    for (const QPointF &point : curve) {
        if (point.y() != 0.0)
            ++filledClasses;
    }
}

bool SievingWorkEstimate::exceedsStepLimit() const
{
    return steps > Sievesim::maxSievingSteps;
}

double SievingWorkEstimate::encounters() const
{
    if (steps < 1)
        return 0.0;
    return static_cast<double>(steps) * filledClasses * encountersPerClassAndStep;
}

double SievingWorkEstimate::seconds() const
{
    return encounters() / encountersPerSecond;
}

bool SievingWorkEstimate::isLong() const
{
    return seconds() > longRunSeconds;
}
