/*
 * Checks the simulator's curve helpers: the mean of a value list, where a segment crosses a level,
 * normalising a frequency curve so its right-point sum equals a span, and drawing a size from a
 * cumulative curve. The drawing tests fix the draw counter through the seam and run inside one
 * wall-clock second, then rebuild the expected level with the same seed and level functions.
 */
#include "samesecond.h"
#include "sievedraw.h"
#include "sievesim.h"
#include "sievesimseam.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SievesimAverage, MeanOrNaNForNoValues)
{
    const Sievesim sim;
    EXPECT_DOUBLE_EQ(sim.average({1, 2, 6}), 3.0);
    EXPECT_TRUE(std::isnan(sim.average({})));
}

TEST(SievesimFindLinearX, InterpolatesOnlyWhereTheLineRisesThroughTheValue)
{
    const Sievesim sim;
    struct Case
    {
        QPointF p1, p2;
        double y;
        double x;
    };
    // The expected x is p1.x unless the segment rises from below y to at least y; then it is p1.x
    // + (y - p1.y) / (p2.y - p1.y) * (p2.x - p1.x), so (0, 0) to (2, 1) at 0.5 gives 1.
    const Case cases[] = {
        {{0, 0.5}, {1, 1.0}, 0.4, 0.0},  // value not above p1
        {{0, 0}, {2, 1}, 0.5, 1.0},      // halfway
        {{3, 0.2}, {5, 0.2}, 0.5, 3.0},  // flat segment
        {{3, 0.2}, {5, -0.1}, 0.5, 3.0}, // end below zero
        {{1, 0.0}, {3, 0.5}, 0.5, 3.0},  // the end itself
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(sim.findLinearX(c.p1, c.p2, c.y), c.x) << "y " << c.y;
}

TEST(SievesimNormalize, RightPointSumBecomesTheSpan)
{
    const Sievesim sim;
    const QVector<QPointF> curve{{0, 0}, {1, 2}, {3, 1}};
    // Right-point sum 1 * 2 + 2 * 1 = 4.
    const QVector<QPointF> unit = sim.normalizeFrequencyDistribution(curve);
    ASSERT_EQ(unit.size(), 3);
    const double unitValues[] = {0.0, 0.5, 0.25};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(unit.at(i).x(), curve.at(i).x());
        EXPECT_DOUBLE_EQ(unit.at(i).y(), unitValues[i]);
    }
    // The span 1..3 doubles the unit values: 0.5 * 2 = 1 and 0.25 * 2 = 0.5.
    const QVector<QPointF> wide = sim.normalizeFrequencyDistribution(curve, 1.0, 3.0);
    EXPECT_DOUBLE_EQ(wide.at(1).y(), 1.0);
    EXPECT_DOUBLE_EQ(wide.at(2).y(), 0.5);

    // A single point has no segment to sum, so the divisor is zero and the y value turns
    // non-finite.
    const QVector<QPointF> single = sim.normalizeFrequencyDistribution({{1, 2}});
    EXPECT_FALSE(std::isfinite(single.at(0).y()));
}

TEST(SievesimRandDiameter, MapsTheDrawnLevelLinearlyOnTheCurve)
{
    Sievesim sim;
    const QVector<QPointF> curve{{0, 0}, {10, 0.5}, {20, 1}};
    double size = 0;
    const long long second = inOneSecond([&] {
        // The counter is set inside the work so a retry starts from the same count; the draw
        // increments it before seeding, hence seed 78.
        SievesimSeam::randomCount(sim) = 77;
        size = sim.randDiameter(curve);
    });
    ASSERT_GE(second, 0);
    EXPECT_EQ(SievesimSeam::randomCount(sim), 78);
    const int k = sievedraw::level(sievedraw::seed(78, static_cast<std::uint32_t>(second)));
    // Level k / 100 lies at 20 k / 100 um on this curve (level rounded to single precision).
    EXPECT_NEAR(size, 0.2 * k, 1e-5);
}

TEST(SievesimRandDiameter, EverySizeIsOneOfTheHundredLevelSizes)
{
    Sievesim sim;
    const QVector<QPointF> curve{{0, 0}, {10, 0.5}, {20, 1}};
    for (int i = 0; i < 300; ++i) {
        const double size = sim.randDiameter(curve);
        // Dividing by the 0.2 um per level of this curve recovers the level number, which must lie
        // in 1..100.
        const double k = std::round(size / 0.2);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 100);
        EXPECT_NEAR(size, 0.2 * k, 1e-5);
    }
}

TEST(SievesimRandDiameter, CurvesWithoutARisingSegment)
{
    Sievesim sim;
    EXPECT_TRUE(std::isnan(sim.randDiameter({})));
    EXPECT_EQ(SievesimSeam::randomCount(sim), 0); // no draw for an empty curve

    // A one-point curve has no segment, yet it still takes a draw and returns its only size.
    EXPECT_EQ(sim.randDiameter({{7, 0.3}}), 7.0);
    EXPECT_EQ(SievesimSeam::randomCount(sim), 1);
    // A falling curve never rises through the level: the last size.
    EXPECT_EQ(sim.randDiameter({{1, 1.0}, {2, 0.5}, {3, 0.0}}), 3.0);
}
