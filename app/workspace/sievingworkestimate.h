#pragma once

#include <QPointF>
#include <QVector>

// What one single sieving run will cost before it runs: every step makes a
// fixed number of hole encounters for each size class that holds material.
class SievingWorkEstimate
{
public:
    // Sievesim's encounters per size class and step.
    static constexpr double encountersPerClassAndStep = 50.0;
    // The rate of the sieving benchmark on the default distribution and sieve in a
    // Release build (about 3.6e8 to 4.1e8 per second), rounded down.
    static constexpr double encountersPerSecond = 3.5e8;
    // Longer runs freeze the window long enough that the user is asked first.
    static constexpr double longRunSeconds = 10.0;

    // steps: the run's step count as Sievesim counts it (after fixHitCount).
    SievingWorkEstimate(int steps, const QVector<QPointF> &curve);

    // Sievesim refuses such a run.
    bool exceedsStepLimit() const;
    double encounters() const;
    double seconds() const;
    bool isLong() const;

private:
    int steps;
    int filledClasses = 0;
};
