#ifndef SEGMENTSEARCH_H
#define SEGMENTSEARCH_H

#include <vector>

// Finds the grid segment (k - 1, k) of a size the way the frequency lookups do: a
// running sum of the step, rounded to single precision after every addition, walks up
// until it passes the size. The walk ends without a segment when the sum reaches the
// limit or after 100000 steps. The sum drifts from k * step, so the segment may be a
// neighbour of the one a division would give; that drift is part of the result.
class SegmentSearch
{
public:
    static constexpr int noSegment = -1;

    SegmentSearch(double step, double limit);

    // One walk per call.
    int walk(float x) const;

    // Same answers as walk(), from the sums stored once and a binary search.
    void tabulate();
    int lookup(float x) const;

private:
    static constexpr int maxSteps = 100000;

    float advance(float sum) const;

    double step;
    double limit;
    std::vector<float> sums;
    bool tabulated;
};

#endif
