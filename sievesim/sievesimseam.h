#ifndef SIEVESIMSEAM_H
#define SIEVESIMSEAM_H

#include "sievesim.h"

// The simulator's internal state as tests and benchmarks check it; not part of the interface.
class SievesimSeam
{
public:
    static int &randomCount(Sievesim &sim) { return sim.randomCount; }
    static int &trialCount(Sievesim &sim) { return sim.trialCount; }
};

#endif
