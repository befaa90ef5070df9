#ifndef SIEVESIMSINGLETASK_H
#define SIEVESIMSINGLETASK_H

#include "granudistsquaremesh.h"
#include "sievesim_export.h"

#include <QPointF>
#include <QVector>

// The outcome of one sieving run; sizes in micrometres.
class SIEVESIM_EXPORT SievesimSingleTask
{
public:
    GranudistSquareMesh mesh;
    double time = 0.0;
    int stepCount = 0;
    double timeStep = 0.0;
    QVector<double> retainedFractions;
    QVector<double> passedFractions;
    QVector<double> remainingParticles;
    QVector<double> passedParticles;
    QVector<QPointF> remaining;
    QVector<QPointF> passed;

    // (last retained share, last passed share); a run without history has kept everything.
    QPointF fraction() const;
};

#endif
