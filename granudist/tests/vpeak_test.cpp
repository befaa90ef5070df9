/*
 * Checks how VPeak keeps its fields from each input form, how a kind code carried as a double
 * becomes an int, and how VPeakDistribution copies, replaces, indexes and validates its list.
 */
#include "testcurves.h"
#include "vpeak.h"
#include "vpeakdistribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(VPeak, DefaultPeakIsAllZero)
{
    const VPeak peak;
    EXPECT_EQ(peak.fraction, 0.0);
    EXPECT_EQ(peak.mode, 0);
    EXPECT_EQ(peak.value, 0.0);
    EXPECT_EQ(peak.shape, 0.0);
}

TEST(VPeak, FourArgumentFormKeepsOnlySinglePrecisionSize)
{
    const VPeak peak(0.25, 1, 1e-4f, 2e-5);
    EXPECT_EQ(peak.fraction, 0.25);
    EXPECT_EQ(peak.mode, 1);
    // The size goes in as 1e-4f, so the double it is widened to is this value, not 1e-4.
    EXPECT_EQ(peak.value, 9.999999747378752e-05);
    EXPECT_EQ(peak.shape, 2e-5);

    VPeak accepted;
    accepted.accept(0.5, 2, 3e-5f, 0.4);
    EXPECT_EQ(accepted.value, static_cast<double>(3e-5f));
    EXPECT_EQ(accepted.mode, 2);
}

TEST(VPeak, PairFormRoundTripsExactly)
{
    const VPeak peak(pairOf(0.3, 3, 1.2345678901234e-4, 2.5));
    const QPair<QPointF, QPointF> pair = peak.oldDataMode();
    EXPECT_EQ(pair.first.x(), 0.3);
    EXPECT_EQ(pair.first.y(), 3.0);
    // The pair form keeps the full double size, unlike the four-value form.
    EXPECT_EQ(pair.second.x(), 1.2345678901234e-4);
    EXPECT_EQ(pair.second.y(), 2.5);

    const VPeak back(pair);
    EXPECT_EQ(back.fraction, peak.fraction);
    EXPECT_EQ(back.mode, peak.mode);
    EXPECT_EQ(back.value, peak.value);
    EXPECT_EQ(back.shape, peak.shape);
}

// Conversion truncates toward zero (-1.9 gives -1, -0.5 gives 0), maps NaN to 0 and saturates
// values beyond int's range, infinities included.
TEST(VPeak, KindFromPairTruncatesAndSaturates)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double carried;
        int kind;
    } cases[] = {
        {2.7, 2},
        {-0.5, 0},
        {-1.9, -1},
        {7.0, 7},
        {nan, 0},
        {inf, std::numeric_limits<int>::max()},
        {-inf, std::numeric_limits<int>::min()},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
    };
    for (const auto &c : cases) {
        VPeak peak;
        peak.accept(pairOf(1.0, c.carried, 1e-4, 5.0));
        EXPECT_EQ(peak.mode, c.kind) << c.carried;
    }
}

TEST(VPeakDistribution, AcquireAppendClearAndOrder)
{
    VPeakDistribution d;
    EXPECT_TRUE(d.isEmpty());
    d.append(VPeak(0.3, 1, 1e-4f, 1e-5));
    d.append(VPeak(0.7, 0, 2e-4f, 4.0));
    ASSERT_EQ(d.distribution().size(), 2);
    EXPECT_EQ(d.at(1).fraction, 0.7);

    const auto pairs = d.oldDataMode();
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs.at(0).first.x(), 0.3);
    EXPECT_EQ(pairs.at(1).second.y(), 4.0);

    VPeakDistribution copy;
    // acquire copies, so appending to the copy leaves d with two peaks.
    copy.acquire(d);
    copy.append(VPeak(0.1, 2, 1e-5f, 0.3));
    EXPECT_EQ(d.distribution().size(), 2);
    EXPECT_EQ(copy.distribution().size(), 3);

    // Replaces the list instead of appending; the carried kind 2.7 truncates to 2.
    copy.acquire(QVector<QPair<QPointF, QPointF>>{pairOf(1.0, 2.7, 5e-5, 0.2)});
    ASSERT_EQ(copy.distribution().size(), 1);
    EXPECT_EQ(copy.at(0).mode, 2);
    EXPECT_EQ(copy.at(0).value, 5e-5);

    copy.acquire(QVector<QPair<QPointF, QPointF>>());
    EXPECT_TRUE(copy.isEmpty());

    d.clear();
    EXPECT_TRUE(d.isEmpty());
    EXPECT_TRUE(d.oldDataMode().isEmpty());
}

TEST(VPeakDistribution, AtOutsideTheListGivesZeroPeak)
{
    VPeakDistribution d;
    d.append(VPeak(1.0, 1, 1e-4f, 1e-5));
    // Before the start, one past the end and far past it.
    for (int i : {-1, 1, 100}) {
        const VPeak peak = d.at(i);
        EXPECT_EQ(peak.fraction, 0.0) << i;
        EXPECT_EQ(peak.mode, 0) << i;
        EXPECT_EQ(peak.value, 0.0) << i;
        EXPECT_EQ(peak.shape, 0.0) << i;
    }
}

TEST(VPeakDistribution, ValidityLooksOnlyAtSizesOfZero)
{
    VPeakDistribution d;
    EXPECT_FALSE(d.isValid());
    d.append(VPeak(1.0, 0, 1e-4f, 5.0));
    EXPECT_TRUE(d.isValid());
    // A negative fraction, an unknown kind and a negative size still pass; only a size of exactly
    // 0 fails, as the next append shows.
    d.append(VPeak(-3.0, 9, -1e-4f, -2.0));
    EXPECT_TRUE(d.isValid());
    d.append(VPeak(0.5, 0, 0.0f, 5.0));
    EXPECT_FALSE(d.isValid());
}

} // namespace
