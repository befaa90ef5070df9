/*
 * Reports a run's latest retained and passed shares, or (1, 0) before any history exists.
 */
#include "sievesimsingletask.h"

QPointF SievesimSingleTask::fraction() const
{
    const double retained = retainedFractions.isEmpty() ? 1.0 : retainedFractions.last();
    const double passedShare = passedFractions.isEmpty() ? 0.0 : passedFractions.last();
    return QPointF(retained, passedShare);
}
