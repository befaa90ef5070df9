/*
 * Gives two ways to get the same segment answer. walk() rebuilds the rounded running sum on every
 * query. tabulate() stores those sums once so that lookup() can binary-search them. Until
 * tabulate() has stored the sums, lookup() falls back to walk(), so calling tabulate() only
 * changes speed.
 */
#include "segmentsearch.h"

#include <algorithm>
#include <cmath>

SegmentSearch::SegmentSearch(double step, double limit)
    : step(step)
    , limit(limit)
    , tabulated(false)
{}

// Formed in double and rounded to single; for a single-precision step this equals the
// single-precision addition.
float SegmentSearch::advance(float sum) const
{
    return static_cast<float>(static_cast<double>(sum) + step);
}

int SegmentSearch::walk(float x) const
{
    float sum = 0.0f;
    for (int k = 1; k <= maxSteps; ++k) {
        sum = advance(sum);
        if (sum >= limit)
            return noSegment;
        if (sum > x)
            return k;
    }
    return noSegment;
}

void SegmentSearch::tabulate()
{
    // Binary search needs sums that never decrease; otherwise lookup() walks.
    if (!(step > 0.0) || !std::isfinite(step) || std::isnan(limit))
        return;
    sums.clear();
    // limit / step sums, plus room for the sum that reaches the limit and for drift. A negative,
    // NaN-free or huge quotient falls back to maxSteps.
    const double expected = limit / step + 2.0;
    sums.reserve(expected > 0.0 && expected < maxSteps ? static_cast<std::size_t>(expected)
                                                       : static_cast<std::size_t>(maxSteps));
    float sum = 0.0f;
    for (int k = 1; k <= maxSteps; ++k) {
        sum = advance(sum);
        sums.push_back(sum);
        if (sum >= limit)
            break;
    }
    tabulated = true;
}

int SegmentSearch::lookup(float x) const
{
    if (!tabulated)
        return walk(x);
    // upper_bound finds the first sum strictly above x, as walk's sum > x does, and sums[k - 1] is
    // the sum after k steps. A NaN x compares below no sum and lands on end(), giving noSegment
    // just as walk's loop does.
    const auto passed = std::upper_bound(sums.begin(), sums.end(), x);
    if (passed == sums.end() || *passed >= limit)
        return noSegment;
    return static_cast<int>(passed - sums.begin()) + 1;
}
