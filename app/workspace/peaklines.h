#pragma once

#include "vpeakdistribution.h"

#include <QString>

// The peak text box: one peak per line as fraction, kind code, size in metres
// and shape, separated by ",".
class PeakLines
{
public:
    // Lines of exactly four fields become peaks in line order; other lines are
    // skipped. A field that is not a finite number reads as 0.
    static VPeakDistribution read(const QString &text);

private:
    static double singlePrecisionField(const QString &field);
};
