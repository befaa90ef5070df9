/*
 * Tests the time-seeded draw: a 32-bit seed from the draw counter and the wall-clock second, a
 * mixer, a level 1..100 from the mixed value, and random_diameter placing that level on a range.
 * It also checks that the counter wraps at its limit, that skipping moves the counter as draws
 * would, and that drawing leaves the C library generator untouched.
 */
#include "samesecond.h"
#include "sievedraw.h"
#include "sievesim.h"
#include "sievesimseam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The level k (1..100) of a value a + (b - a) k / 100.
int levelOfValue(double value, double a, double b)
{
    // Inverts a + (b - a) k / 100 and rounds; 2.5 on the range 2..4 gives level 25.
    return static_cast<int>(std::lround((value - a) / (b - a) * 100));
}

} // namespace

TEST(RandomSeed, FollowsTheCounterAndTimeFormulaIn32Bits)
{
    struct Case
    {
        int count;
        std::uint32_t seconds;
        std::uint32_t seed;
    };
    // n + n (n - 49) (100 - n) + t modulo 2^32, worked out by hand.
    const Case cases[] = {
        {1, 0, 4294962545u},             // 1 - 48 * 99 wraps below 0
        {49, 0, 49u},                    // the product vanishes
        {100, 7, 107u},                  // the product vanishes
        {1290, 1700000000, 4089909486u}, // beyond the range of int with a current time
        {200000001, 0, 2220029297u},     // the draw that takes the counter past its limit
        {-199999999, 5, 1547494774u},    // the first draw after the reset
    };
    // Unsigned 32-bit arithmetic gives the expected values: n = 1 gives 1 + 1 * (-48) * 99 =
    // -4751, which wraps to 2^32 - 4751 = 4294962545.
    for (const Case &c : cases)
        EXPECT_EQ(sievedraw::seed(c.count, c.seconds), c.seed) << "n " << c.count;
}

TEST(RandomSeed, MixerIsTheSplitMixFinaliser)
{
    // First output of SplitMix64 from state 0 is 0xE220A8397B1DCDAF; its top 31 bits are r.
    EXPECT_EQ(sievedraw::mix(0), 0xE220A8397B1DCDAFull >> 33);
    // The level is the mixed value modulo 100, plus 1, so it always lies in 1..100.
    EXPECT_EQ(sievedraw::level(0), static_cast<int>((0xE220A8397B1DCDAFull >> 33) % 100) + 1);
}

TEST(RandomSeed, LevelsOfConsecutiveCountersAreEvenlySpread)
{
    std::vector<int> hits(101, 0);
    const int draws = 100000;
    // 100000 consecutive counters in one fixed second should fill each level about 1000 times; the
    // bounds of plus or minus 150 allow for ordinary scatter, and level 0 must stay empty.
    for (int n = 1; n <= draws; ++n)
        ++hits[sievedraw::level(sievedraw::seed(n, 1700000000u))];
    EXPECT_EQ(hits[0], 0);
    for (int k = 1; k <= 100; ++k) {
        EXPECT_GT(hits[k], 850) << "level " << k;
        EXPECT_LT(hits[k], 1150) << "level " << k;
    }
}

TEST(RandomDiameter, GivesTheLevelOfItsSeedOnTheHundredStepScale)
{
    Sievesim sim;
    SievesimSeam::randomCount(sim) = 1234;
    double unit = 0;
    double scaled = 0;
    const long long second = inOneSecond([&] {
        // Setting the counter inside the work makes a retry reuse the counts 1235 and 1236.
        SievesimSeam::randomCount(sim) = 1234;
        unit = sim.random_diameter(0.0, 1.0);
        scaled = sim.random_diameter(10.0, 20.0);
    });
    ASSERT_GE(second, 0);
    const auto t = static_cast<std::uint32_t>(second);
    const int first = sievedraw::level(sievedraw::seed(1235, t));
    const int next = sievedraw::level(sievedraw::seed(1236, t));
    // On 0..1 the result is exactly level / 100; on 10..20 it is 10 + 10 * level / 100.
    EXPECT_EQ(unit, first / 100.0);
    EXPECT_DOUBLE_EQ(scaled, 10.0 + 10.0 * next / 100.0);
    EXPECT_EQ(SievesimSeam::randomCount(sim), 1236);
}

TEST(RandomDiameter, ValuesLieOnTheScaleAboveTheLowerBound)
{
    Sievesim sim;
    for (int i = 0; i < 500; ++i) {
        const double value = sim.random_diameter(2.0, 4.0);
        const int k = levelOfValue(value, 2.0, 4.0);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 100);
        EXPECT_DOUBLE_EQ(value, 2.0 + 2.0 * k / 100);
    }
    EXPECT_EQ(SievesimSeam::randomCount(sim), 500);
}

TEST(RandomDiameter, CounterStartsOverPastItsLimit)
{
    Sievesim sim;
    SievesimSeam::randomCount(sim) = 199999999;
    sim.random_diameter(0, 1);
    EXPECT_EQ(SievesimSeam::randomCount(sim), 200000000);

    double value = 0;
    const long long second = inOneSecond([&] {
        SievesimSeam::randomCount(sim) = 200000000;
        value = sim.random_diameter(0, 1);
    });
    ASSERT_GE(second, 0);
    // The counter restarts at -200000000, though the crossing draw was seeded with 200000001; the
    // next draw gives -199999999.
    EXPECT_EQ(SievesimSeam::randomCount(sim), -200000000);
    // The draw that crosses the limit is seeded with the count past it.
    const auto t = static_cast<std::uint32_t>(second);
    EXPECT_EQ(value, sievedraw::level(sievedraw::seed(200000001, t)) / 100.0);

    sim.random_diameter(0, 1);
    EXPECT_EQ(SievesimSeam::randomCount(sim), -199999999);
}

TEST(RandomDiameter, SkippingMovesTheCounterAsDrawsWould)
{
    // The starts include both ends of the counter range, so skips that cross the limit must wrap
    // exactly as single draws do.
    for (int start : {0, -200000000, 199999990, 200000000}) {
        for (int steps : {1, 7, 50, 1000}) {
            Sievesim drawn;
            SievesimSeam::randomCount(drawn) = start;
            for (int i = 0; i < steps; ++i)
                drawn.random_diameter(0, 1);
            int skipped = start;
            sievedraw::skip(skipped, steps);
            EXPECT_EQ(skipped, SievesimSeam::randomCount(drawn)) << start << " + " << steps;
        }
    }
}

TEST(RandomDiameter, LeavesTheCLibraryGeneratorAlone)
{
    // Reseeding with the same value and comparing the next rand shows that testValue did not
    // advance the C library sequence.
    std::srand(12345);
    const int expected = std::rand();
    std::srand(12345);
    Sievesim sim;
    sim.testValue();
    EXPECT_EQ(std::rand(), expected);
}

TEST(RandomDiameter, TestValueGivesTwoHundredUnitDraws)
{
    Sievesim sim;
    SievesimSeam::randomCount(sim) = 10;
    const QVector<double> values = sim.testValue();
    ASSERT_EQ(values.size(), 200);
    // Two hundred draws from counter 10 leave it at 210.
    EXPECT_EQ(SievesimSeam::randomCount(sim), 210);
    for (double value : values) {
        const int k = levelOfValue(value, 0, 1);
        EXPECT_EQ(value, k / 100.0);
    }
}
