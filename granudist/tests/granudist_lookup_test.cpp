#include "granudist.h"
#include "testcurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double lnTwo = 0.6931471805599453;
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

TEST(GranudistFraction, WholeRangeOfTheDefaultPeakIsOne)
{
    Granudist g;
    EXPECT_EQ(g.ab_F(0.0, 1e-3), 0.0f);
    g.run();
    EXPECT_EQ(g.ab_F(0.0, 1e-3), 1.0f);
    EXPECT_EQ(g.ab_F(QPointF(0.0, 1e-3)), 1.0f);
    EXPECT_EQ(g.ab_F(0.0f, 1e-3f), 1.0f);
}

TEST(GranudistFraction, ShareBetweenTwoSizes)
{
    const Granudist g = uniformDistribution();
    EXPECT_NEAR(g.ab_F(1e-4, 3e-4), 0.2, 1e-6);
    EXPECT_NEAR(g.ab_F(3e-4, 1e-4), -0.2, 1e-6);
    EXPECT_EQ(g.ab_F(3e-4, 1e-4), -g.ab_F(1e-4, 3e-4));
    EXPECT_EQ(g.ab_F(1e-4, 1e-4), 0.0f);
    // Between two grid points: 1.234e-4 lies inside a step.
    EXPECT_NEAR(g.ab_F(0.0, 1.234e-4), 0.1234, 1e-6);

    Granudist rr;
    rr.run();
    // Rosin-Rammler: F(2e-4) - F(1e-4) = exp(-ln2) - exp(-32 ln2)
    EXPECT_NEAR(rr.ab_F(1e-4, 2e-4), 0.5 - std::pow(2.0, -32), 2e-6);
}

TEST(GranudistFraction, MemberCurveCountsAsCompleteAtItsLastPoint)
{
    // F = x / 1e-3, whose last grid point 999.95e-6 holds 0.99995: at and past that point
    // the member form reads 1.
    const Granudist g = uniformDistribution();
    EXPECT_EQ(g.ab_F(0.0, 1e-3), 1.0f);
    EXPECT_NEAR(g.ab_F(5e-4, 1e-3), 0.5, 1e-6);
    EXPECT_NEAR(g.ab_F(999.9e-6, 999.97e-6), 1.0 - 0.9999, 1e-6);
    EXPECT_EQ(g.ab_F(999.96e-6, 1e-3), 0.0f);
}

TEST(GranudistFraction, BoundsOutsideTheRangeOrNotFiniteGiveZero)
{
    Granudist g = uniformDistribution();
    const struct
    {
        double a;
        double b;
    } cases[] = {
        {1e-4, 2e-3}, {2e-3, 1e-4}, {-1e-4, 1e-4}, {nan, 1e-4}, {1e-4, nan},
        {nan, nan},   {1e-4, inf},  {-inf, 1e-4},  {inf, inf},
    };
    for (const auto &c : cases)
        EXPECT_EQ(g.ab_F(c.a, c.b), 0.0f) << c.a << " " << c.b;

    // An infinite range maximum does not let an infinite bound through.
    g.setRange(0.0f, std::numeric_limits<float>::infinity());
    EXPECT_EQ(g.ab_F(0.0, inf), 0.0f);

    Granudist narrowed = uniformDistribution();
    narrowed.setRange(1e-4f, 1e-3f);
    EXPECT_EQ(narrowed.ab_F(5e-5, 3e-4), 0.0f);
    EXPECT_NEAR(narrowed.ab_F(2e-4, 3e-4), 0.1, 1e-6);
}

TEST(GranudistFraction, CurveFormsReadAGivenCumulativeCurve)
{
    QVector<QPointF> curve = curveOf({{0, 0}, {1, 0.5}, {2, 0.8}});
    EXPECT_FLOAT_EQ(Granudist::ab_F(0.5, 1.5, 1.0, &curve), 0.65f - 0.25f);
    EXPECT_FLOAT_EQ(Granudist::ab_F(QPointF(0.5, 1.5), 1.0, &curve), 0.4f);
    // Past the end: the last value, not 1.
    EXPECT_FLOAT_EQ(Granudist::ab_F(0.0, 7.0, 1.0, &curve), 0.8f);
    EXPECT_EQ(Granudist::ab_F(1.5, 0.5, 1.0, &curve), 0.0f);
    // The index is size / step: with step 0.5 the point i lies at size i / 2 by contract.
    QVector<QPointF> halves = curveOf({{0, 0}, {0.5, 0.5}, {1, 0.8}});
    EXPECT_FLOAT_EQ(Granudist::ab_F(0.25, 0.75, 0.5, &halves), 0.65f - 0.25f);

    // Unusable input
    EXPECT_EQ(Granudist::ab_F(0.0, 1.0, 1.0, nullptr), 0.0f);
    QVector<QPointF> empty;
    EXPECT_EQ(Granudist::ab_F(0.0, 1.0, 1.0, &empty), 0.0f);
    for (double step : {0.0, -1.0, nan, inf})
        EXPECT_EQ(Granudist::ab_F(0.0, 1.0, step, &curve), 0.0f) << step;
    EXPECT_EQ(Granudist::ab_F(nan, 1.0, 1.0, &curve), 0.0f);
    EXPECT_EQ(Granudist::ab_F(0.0, inf, 1.0, &curve), 0.0f);
    // A bound below -step clamps its index to the first point.
    EXPECT_FLOAT_EQ(Granudist::ab_F(-3.0, 1.0, 1.0, &curve), 0.5f - (-1.5f));
}

TEST(GranudistFraction, FastFractionFromThePeaks)
{
    const Granudist g;
    VPeakDistribution d;
    d.append(VPeak(0.3, 0, 1e-4f, 5.0));
    d.append(VPeak(0.7, 1, 2e-4f, 1e-5));
    EXPECT_NEAR(g.fastFraction(d, 0.0, 1e-3), 1.0, 1e-6);
    // 0.3 * (F_rr(1e-4) - 0) + 0.7 * (about 0 below the normal peak)
    EXPECT_NEAR(g.fastFraction(d, 0.0, 1e-4), 0.15, 1e-6);
    EXPECT_EQ(g.fastFraction(VPeakDistribution(), 0.0, 1e-3), 0.0);
    const auto pairs = d.oldDataMode();
    EXPECT_EQ(g.fastFraction(pairs, 0.0, 1e-4), g.fastFraction(d, 0.0, 1e-4));
}

TEST(GranudistLookup, FrequencyLookupInsideTheCurve)
{
    Granudist g;
    EXPECT_EQ(g.x_p(1e-4f), 0.0f);
    g.run();
    // f of the default peak at its median: exp(-ln2) * 5 ln2 / 1e-4
    EXPECT_NEAR(g.x_p(1e-4f), 2.5 * lnTwo / 1e-4, 2.0);
    EXPECT_EQ(g.modifiedFrequency(1e-4f), g.x_p(1e-4f));
    EXPECT_EQ(g.x_p(0.0f), 0.0f);
    EXPECT_EQ(g.x_p(-1e-5f), 0.0f);
    EXPECT_EQ(g.x_p(2e-3f), 0.0f);
    EXPECT_EQ(g.x_p(std::numeric_limits<float>::quiet_NaN()), 0.0f);

    const Granudist uniform = uniformDistribution();
    EXPECT_FLOAT_EQ(uniform.x_p(1.2345e-4f), 1000.0f);

    Granudist raised = uniformDistribution();
    raised.setRange(2e-4f, 1e-3f);
    EXPECT_EQ(raised.x_p(1e-4f), 0.0f);
}

TEST(GranudistLookup, SizesWithinTheLastStepGiveTheLastValue)
{
    // The single-precision running sum drifts below the grid: sizes from 999.931e-6
    // up to 999.980e-6 land past the last grid point.
    Granudist g(1.0, 3, 1e-3f, 1.0);
    g.run();
    const QVector<QPointF> f = g.x_f();
    const float last = static_cast<float>(f.last().y());
    for (float x : {999.94e-6f, 999.95e-6f, 999.97e-6f})
        EXPECT_EQ(g.x_p(x), last) << x;
    // Beyond that the walk reaches the range maximum and finds no segment.
    EXPECT_EQ(g.x_p(999.99e-6f), 0.0f);
    EXPECT_EQ(g.x_p(1e-3f), 0.0f);

    // A raised range minimum shortens the grid, which still starts at 0: sizes above
    // its last point read the last value.
    Granudist raised(1.0, 3, 1e-3f, 1.0);
    raised.setRange(5e-4f, 1e-3f);
    raised.run();
    const QVector<QPointF> shorter = raised.x_f();
    ASSERT_EQ(shorter.size(), 10000);
    EXPECT_EQ(raised.x_p(8e-4f), static_cast<float>(shorter.last().y()));
    // f = 2 x / a^2 here, so the last value belongs to the size 4.9995e-4
    EXPECT_NEAR(raised.x_p(8e-4f), 2.0 * 4.9995e-4 / 1e-6, 1e-2);
}

TEST(GranudistLookup, CurveFormOfTheFrequencyLookup)
{
    QVector<QPointF> curve = curveOf({{0, 0}, {1, 2}, {2, 4}});
    const QPointF bounds(0.0, 10.0);
    EXPECT_FLOAT_EQ(Granudist::modifiedFrequency(0.5f, 1.0, bounds, &curve), 1.0f);
    EXPECT_FLOAT_EQ(Granudist::modifiedFrequency(1.5f, 1.0, bounds, &curve), 3.0f);
    // Past the last point: the last value.
    EXPECT_FLOAT_EQ(Granudist::modifiedFrequency(5.0f, 1.0, bounds, &curve), 4.0f);
    EXPECT_EQ(Granudist::modifiedFrequency(11.0f, 1.0, bounds, &curve), 0.0f);
    EXPECT_EQ(Granudist::modifiedFrequency(0.5f, 1.0, QPointF(0.6, 10.0), &curve), 0.0f);
    // The walk reaches the upper bound before it passes x.
    EXPECT_EQ(Granudist::modifiedFrequency(1.5f, 1.0, QPointF(0.0, 1.5), &curve), 0.0f);

    // The running sum adds the step in double before rounding: with the step 0.01 the
    // fifth sum is 0.0500000007 and passes the float just below it, so the segment is
    // (4, 5), flat at 0; adding the single-precision step would give 0.049999997 there
    // and the segment (5, 6).
    QVector<QPointF> stepUp;
    for (int i = 0; i <= 10; ++i)
        stepUp.append(QPointF(i * 0.01, i <= 5 ? 0.0 : 1.0));
    const float belowFifth = std::nextafter(0.05f, 0.0f);
    EXPECT_EQ(Granudist::modifiedFrequency(belowFifth, 0.01, QPointF(0.0, 1.0), &stepUp), 0.0f);

    EXPECT_EQ(Granudist::modifiedFrequency(0.5f, 1.0, bounds, nullptr), 0.0f);
    for (double step : {0.0, -1.0, nan, inf})
        EXPECT_EQ(Granudist::modifiedFrequency(0.5f, step, bounds, &curve), 0.0f) << step;
    EXPECT_EQ(Granudist::modifiedFrequency(0.5f, 1.0, QPointF(nan, 10.0), &curve), 0.0f);
    EXPECT_EQ(Granudist::modifiedFrequency(0.5f, 1.0, QPointF(0.0, inf), &curve), 0.0f);
}

TEST(GranudistLookup, LinearInterpolation)
{
    EXPECT_DOUBLE_EQ(Granudist::findLinearX(QPointF(1, 2), QPointF(3, 6), 5), 2.5);
    EXPECT_DOUBLE_EQ(Granudist::findLinearX(QPointF(1, 2), QPointF(3, 2), 5), 1.0);
    EXPECT_DOUBLE_EQ(Granudist::findLinearY(QPointF(1, 2), QPointF(3, 6), 2.5), 5.0);
    EXPECT_DOUBLE_EQ(Granudist::findLinearY(QPointF(1, 2), QPointF(1, 6), 7), 2.0);
}

TEST(GranudistLookup, AccumulatedCurveTestAndPlacement)
{
    const struct
    {
        QVector<QPointF> curve;
        bool accepted;
    } cases[] = {
        {curveOf({{0, 0}, {1, 0.5}, {1, 0.5}, {2, 1}}), true},
        {curveOf({{0, 0}}), false},
        {curveOf({}), false},
        {curveOf({{-1, 0}, {1, 1}}), false},
        {curveOf({{0, 0}, {2, 0.5}, {1, 1}}), false},
        {curveOf({{0, 0.6}, {1, 0.5}}), false},
        {curveOf({{0, 0}, {1, nan}}), false},
    };
    for (const auto &c : cases) {
        QVector<QPointF> curve = c.curve;
        EXPECT_EQ(Granudist::isAccumulated(&curve), c.accepted) << curve.size();
    }
    EXPECT_FALSE(Granudist::isAccumulated(nullptr));

    Granudist g;
    QVector<QPointF> placed = curveOf({{0, 0}, {1e-4, 0.5}, {2e-4, 1}});
    g.acquirePSD(&placed);
    EXPECT_DOUBLE_EQ(g.d50_volume(), 1e-4);
    // The lookups stay off until the curves are marked valid.
    EXPECT_EQ(g.ab_F(0.0, 1e-3), 0.0f);
    EXPECT_TRUE(g.x_F().isEmpty());
    g.setEnable();
    EXPECT_EQ(g.x_F().size(), 3);
    QVector<QPointF> rejected = curveOf({{0, 1}, {1, 0}});
    g.acquirePSD(&rejected);
    EXPECT_EQ(g.x_F().size(), 3);
}

TEST(GranudistDiameter, CharacteristicDiametersOfTheDefaultPeak)
{
    Granudist g;
    EXPECT_EQ(g.d50_volume(), 0.0);
    EXPECT_EQ(g.d10_volume(), 0.0);
    g.run();
    // Rosin-Rammler: d(level) = median * (ln(1 / (1 - level)) / ln2)^(1 / shape)
    const auto diameter = [](double level) {
        return 1e-4 * std::pow(std::log(1.0 / (1.0 - level)) / lnTwo, 0.2);
    };
    EXPECT_NEAR(g.d10_volume(), diameter(0.1), 1e-9);
    EXPECT_NEAR(g.d50_volume(), diameter(0.5), 1e-9);
    EXPECT_NEAR(g.d90_volume(), diameter(0.9), 1e-9);
    EXPECT_NEAR(g.d97_volume(), diameter(0.97), 1e-9);
    EXPECT_EQ(g.findDiameterAt(1.2), 0.0);
    EXPECT_EQ(g.findDiameterAt(-0.1), 0.0);
    EXPECT_EQ(g.findDiameterAt(nan), 0.0);
}

TEST(GranudistDiameter, LevelSearchOnGivenCurves)
{
    QVector<QPointF> curve = curveOf({{1, 0.0}, {2, 0.4}, {4, 0.8}});
    EXPECT_DOUBLE_EQ(Granudist::findDiameterAt(&curve, 0.2), 1.5);
    EXPECT_DOUBLE_EQ(Granudist::findDiameterAt(&curve, 0.6), 3.0);
    // Above the last value the last segment is extended.
    EXPECT_DOUBLE_EQ(Granudist::findDiameterAt(&curve, 1.0), 5.0);

    QVector<QPointF> flat = curveOf({{1, 0.0}, {2, 0.5}, {3, 0.5}});
    EXPECT_DOUBLE_EQ(Granudist::findDiameterAt(&flat, 0.9), 1.0);

    // The first segment that holds the level is taken, not a later one that also does.
    QVector<QPointF> shelf = curveOf({{1, 0.0}, {2, 0.5}, {3, 0.5}, {4, 1.0}});
    EXPECT_DOUBLE_EQ(Granudist::findDiameterAt(&shelf, 0.5), 2.0);

    QVector<QPointF> falling = curveOf({{1, 0.0}, {2, 0.6}, {3, 0.5}});
    EXPECT_EQ(Granudist::findDiameterAt(&falling, 0.5), 0.0);
    EXPECT_EQ(Granudist::findDiameterAt(nullptr, 0.5), 0.0);
}

TEST(GranudistSurface, EqualBoundsUseTheSizeItself)
{
    const Granudist g;
    EXPECT_EQ(g.ab_Sm(1e-4, 1e-4), static_cast<float>(6.0 / (static_cast<double>(1e-4f) * 1000.0)));
    EXPECT_NEAR(g.ab_Sm(1e-4, 1e-4), 60.0, 1e-5);
    EXPECT_NEAR(g.ab_Sm(0.0, 0.0), 6.0 / (2.5e-11 * 1000.0), 2.4e8 * 1e-6);
    EXPECT_EQ(g.ab_Sm(QPointF(1e-4, 1e-4)), g.ab_Sm(1e-4f, 1e-4f));
}

TEST(GranudistSurface, UniformDistributionMatchesTheLeftSumOfOneOverX)
{
    // f = 1 / a and F = x / a: S = Ksv / rho * sum(g / h) / ((x2 - x1) / a) * (1 / a)
    const Granudist g = uniformDistribution();
    const double x1 = 1e-4;
    const double x2 = 2e-4;
    const double step = (x2 - x1) / 500;
    double leftSum = 0.0;
    for (int i = 0; i < 500; ++i)
        leftSum += step / (x1 + i * step);
    const double expected = 6.0 / 1000.0 * leftSum / (x2 - x1);
    EXPECT_NEAR(g.ab_Sm(x1, x2), expected, expected * 1e-5);
    // The continuous value: Ksv / rho * ln(x2 / x1) / (x2 - x1)
    EXPECT_NEAR(g.ab_Sm(x1, x2), 6.0 / 1000.0 * std::log(2.0) / 1e-4, 41.59 * 2e-3);
}

TEST(GranudistSurface, RangeInTheLastStepOfTheCurve)
{
    // The workspace can ask for sizes in the last 0.1 um below 1000 um. With f = 1e3 and
    // F = x / 1e-3: sizes up to the last running sum below the range maximum, 999.98026e-6,
    // read the last grid value; the ones above it find no segment and read 0. So the
    // integral covers 0.08026 um of the 0.1 um and S = Ksv / (rho * 1e-4) * 1e3 * 0.08026e-6
    // / 999.94e-6.
    const Granudist g = uniformDistribution();
    const float s = g.ab_Sm(999.9e-6, 1e-3);
    const double expected = 6.0 / (1000.0 * 1e-4) * 1e3 * 0.08026e-6 / 999.94e-6;
    EXPECT_NEAR(s, expected, expected * 5e-3);
    // At and past the last grid point the share is 1 - 1.
    EXPECT_FALSE(std::isfinite(g.ab_Sm(999.95e-6, 1e-3)));
}

TEST(GranudistSurface, ZeroShareGivesANonFiniteValue)
{
    Granudist g;
    g.run();
    EXPECT_FALSE(std::isfinite(g.ab_Sm(9e-4, 9.5e-4)));
    const Granudist never;
    EXPECT_FALSE(std::isfinite(never.ab_Sm(1e-4, 2e-4)));
}

TEST(GranudistSurface, CurveFormIntegratesTheGivenFrequencyCurve)
{
    // A constant frequency of 1e3 on [0, 1e-3] sampled every 1e-6.
    QVector<QPointF> curve;
    for (int i = 0; i <= 1000; ++i)
        curve.append(QPointF(i * 1e-6, 1e3));
    const QPointF bounds(0.0, 1e-3);
    const double x1 = 1e-4;
    const double x2 = 2e-4;
    const float s = Granudist::ab_Sm(QPointF(x1, x2), 6.0, 1000.0, bounds, 1e-6, &curve);
    EXPECT_NEAR(s, 6.0 / 1000.0 * std::log(2.0) / 1e-4, 41.59 * 2e-3);
    EXPECT_NEAR(Granudist::ab_Sm(QPointF(0, 0), 6.0, 1000.0, bounds, 1e-6, &curve),
                6.0 / (5e-10 * 1000.0), 1.2e7 * 1e-6);
    EXPECT_FALSE(
        std::isfinite(Granudist::ab_Sm(QPointF(x1, x2), 6.0, 1000.0, bounds, 1e-6, nullptr)));
}

TEST(GranudistSurface, CurveFormOnALinearFrequency)
{
    // f = 2x on [0, 1] every 0.1: its trapezoid integral is x^2 exactly, so the share of
    // [0.2, 0.6] is 0.32, and f(h) / h = 2 makes the sum 2 * 0.4 wherever f is read.
    QVector<QPointF> curve;
    for (int i = 0; i <= 10; ++i)
        curve.append(QPointF(i * 0.1, 2.0 * i * 0.1));
    const QPointF range(0.2, 0.6);
    const double whole = 6.0 / (1000.0 * 0.32) * 0.8;
    EXPECT_NEAR(Granudist::ab_Sm(range, 6.0, 1000.0, QPointF(0.0, 1.0), 0.1, &curve), whole,
                whole * 1e-5);
    // Bounds from 0.3 on: the samples below it read 0, so the sum covers 0.3 of the 0.4.
    const double cut = 6.0 / (1000.0 * 0.32) * 0.6;
    EXPECT_NEAR(Granudist::ab_Sm(range, 6.0, 1000.0, QPointF(0.3, 1.0), 0.1, &curve), cut,
                cut * 1e-5);
}

} // namespace
