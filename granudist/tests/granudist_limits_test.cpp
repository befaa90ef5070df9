#include "granudist.h"
#include "warningrecorder.h"

#include <gtest/gtest.h>

#include <climits>

// Counts past the limit come back empty before the reservation that would exhaust memory,
// and particleDiameterGroup refuses before it evaluates the grid.
TEST(GranudistLimits, DiameterCountsAboveTheLimitGiveAnEmptyListAtOnce)
{
    VPeakDistribution d;
    d.append(VPeak(1.0, 1, 1e-4f, 1e-5));
    const QVector<QPointF> numbers{{0.0, 0.0}, {1e-5, 0.5}, {2e-5, 0.5}};
    for (int count : {Granudist::maxDiameterCount + 1, 268435457, INT_MAX}) {
        WarningRecorder recorder;
        EXPECT_TRUE(Granudist::particleDiameterGroup(d, count).isEmpty()) << count;
        EXPECT_TRUE(Granudist::particleDiameterGroup(1, 1e-4f, 1e-5f, count).isEmpty());
        EXPECT_TRUE(Granudist::getDiameterDistributionFromNumericalFrequency(numbers, count)
                        .isEmpty());
        EXPECT_EQ(recorder.warnings().size(), 3);
    }

    WarningRecorder recorder;
    EXPECT_EQ(Granudist::getDiameterDistributionFromNumericalFrequency(numbers, 4).size(), 4);
    EXPECT_TRUE(recorder.warnings().isEmpty());
}
