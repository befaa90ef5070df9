/*
 * Checks the grid and the element functions against closed forms in double precision, within
 * tolerances that allow for single-precision results. It also checks what constructors store,
 * which setter values are rejected, and what acquire, clear and run keep between calls. Finally it
 * checks that unusable steps or ranges leave every curve and every query empty or zero instead of
 * failing.
 */
#include "granudist.h"
#include "testcurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double lnTwo = 0.6931471805599453;
constexpr double pi = 3.141592653589793;

// A double-precision reference; it is compared with the single-precision grid only within a
// tolerance.
double rosinRammlerCumulative(double x, double median, double shape)
{
    return 1.0 - std::exp(-lnTwo * std::pow(x / median, shape));
}

TEST(GranudistGrid, DefaultObjectHoldsTheDefaultRosinRammlerPeak)
{
    Granudist g;
    const auto peaks = g.distributionPSD().oldDataMode();
    ASSERT_EQ(peaks.size(), 1);
    EXPECT_EQ(peaks.at(0).first.x(), 1.0);
    EXPECT_EQ(peaks.at(0).first.y(), 0.0);
    // The single-peak default stores 1e-4f widened to double, not 1e-4 itself; the same holds for
    // the range's 1e-3f below.
    EXPECT_EQ(peaks.at(0).second.x(), 9.999999747378752e-05);
    EXPECT_EQ(peaks.at(0).second.y(), 5.0);
    EXPECT_EQ(g.range().x(), 0.0);
    EXPECT_EQ(g.range().y(), 0.0010000000474974513);
    EXPECT_TRUE(g.x_f().isEmpty());
    EXPECT_TRUE(g.x_F().isEmpty());
}

TEST(GranudistGrid, RunSamplesFromSizeZeroWithTheSingleStep)
{
    Granudist g;
    g.run();
    const QVector<QPointF> f = g.x_f();
    const QVector<QPointF> c = g.x_F();
    // 1e-3 / 5e-8 gives 20000 points. Each size is formed as j * 5e-8f in float and then widened,
    // so the comparison is exact only when done in that order.
    ASSERT_EQ(f.size(), 20000);
    ASSERT_EQ(c.size(), 20000);
    for (int j : {0, 1, 2000, 12345, 19999}) {
        const double size = static_cast<float>(j) * 5e-8f;
        EXPECT_EQ(f.at(j).x(), size) << j;
        EXPECT_EQ(c.at(j).x(), size) << j;
    }
    // The last point is 19999 * 5e-8 = 9.9995e-4, so the grid stays below the range's top.
    EXPECT_LT(f.last().x(), 1e-3);
    EXPECT_EQ(c.at(0).y(), 0.0);
    // Median of the default peak: the cumulative value is one half there.
    const double x = c.at(2000).x();
    EXPECT_NEAR(c.at(2000).y(), rosinRammlerCumulative(x, 1e-4, 5.0), 1e-7);
    // Index 2000 is size 2000 * 5e-8 = 1e-4, the median. The density check below allows a relative
    // 1e-5 of its expected 0.5 * 5 * ln2 / 1e-4, about 17328.68.
    EXPECT_NEAR(c.at(2000).y(), 0.5, 1e-6);
    // Density at the median: exp(-ln2) * shape * ln2 / median.
    EXPECT_NEAR(f.at(2000).y(), 0.5 * 5.0 * lnTwo / 1e-4, 17328.68 * 1e-5);
}

TEST(GranudistGrid, ElementFunctionsMatchClosedForms)
{
    const Granudist g;
    const float a = 1e-4f;
    // Rosin-Rammler at its median
    EXPECT_NEAR(g.elementFrequency(0, false, a, 5.0, a), 0.5, 1e-7);
    // At r = 1 the Rosin-Rammler density is shape * ln2 / a * exp(-ln2) = 2.5 * ln2 / a.
    EXPECT_NEAR(g.elementFrequency(0, true, a, 5.0, a), 2.5 * lnTwo / a, 2e-2);
    // codes 7 and -1 are Rosin-Rammler as well
    EXPECT_EQ(g.elementFrequency(7, false, a, 5.0, 2e-4f),
              g.elementFrequency(0, false, a, 5.0, 2e-4f));
    // Codes other than 1, 2 and 3 all take the Rosin-Rammler branch.
    EXPECT_EQ(g.elementFrequency(-1, true, a, 5.0, 2e-4f),
              g.elementFrequency(0, true, a, 5.0, 2e-4f));

    // Log-normal at its median: 1 / (sigma x sqrt(2 pi)) and one half
    const double sigma = 0.5;
    // The tolerance is a relative 1e-6 of 1 / (0.5 * 1e-4 * sqrt(2 pi)), about 7978.85.
    EXPECT_NEAR(g.elementFrequency(2, true, a, sigma, a), 1.0 / (sigma * a * std::sqrt(2 * pi)),
                7978.85 * 1e-6);
    EXPECT_NEAR(g.elementFrequency(2, false, a, sigma, a), 0.5, 1e-7);
    // A log-normal density away from the median
    const double x = 1.5e-4;
    const double z = std::log(x / a) / sigma;
    EXPECT_NEAR(g.elementFrequency(2, true, a, sigma, static_cast<float>(x)),
                std::exp(-z * z / 2) / (sigma * x * std::sqrt(2 * pi)), 1e-2);
    // At size 0 the density is 0 and the cumulative value lies just below 0: the curve
    // is shifted to be 0 at precision / 10000.
    const double wide = 5.0;
    // The offset point is precision / 10000 = 5e-8 / 1e4 = 5e-12.
    const double q = 5e-12;
    // At size 0, ln x is minus infinity and the erfc term is 0, so only minus the offset, 0.5 *
    // erfc(ln(a / q) / (sigma sqrt 2)), remains.
    const double below = -0.5 * std::erfc(std::log(1e-4 / q) / (wide * std::sqrt(2.0)));
    EXPECT_EQ(g.elementFrequency(2, true, a, wide, 0.0f), 0.0f);
    EXPECT_LT(g.elementFrequency(2, false, a, wide, 0.0f), 0.0f);
    EXPECT_NEAR(g.elementFrequency(2, false, a, wide, 0.0f), below, 1e-7);

    // Power law of exponent 2: F = x / a without clamping, f = 1 / a
    EXPECT_NEAR(g.elementFrequency(3, false, a, 2.0, 2e-4f), 2.0, 2e-7);
    // With exponent 2 the density is r^0 * (3 - 2) / a = 1e4, and the cumulative value at 2e-4 is
    // (x / a)^1 = 2. With exponent 1, F at 5e-5 is 0.5^2 = 0.25.
    EXPECT_NEAR(g.elementFrequency(3, true, a, 2.0, 2e-4f), 1e4, 1e-3);
    EXPECT_NEAR(g.elementFrequency(3, false, a, 1.0, 5e-5f), 0.25, 1e-7);

    // Normal: density at the mean, the 1000-step left sum near Phi(3), and the part
    // below size 0 never counted (mean 0 approaches one half).
    const float mean = 1e-4f;
    const double sd = 1e-5;
    EXPECT_NEAR(g.elementFrequency(1, true, mean, sd, mean), 1.0 / (sd * std::sqrt(2 * pi)), 1e-2);
    // 1.3e-4 and 0.7e-4 lie three widths either side of the mean, near Phi(3) and Phi(-3). The
    // 2e-4 tolerance absorbs the error of the 1000-step left sum.
    EXPECT_NEAR(g.elementFrequency(1, false, mean, sd, 1.3e-4f), 0.9986501, 2e-4);
    EXPECT_NEAR(g.elementFrequency(1, false, mean, sd, 0.7e-4f), 0.0013499, 2e-4);
    // At size 0 the step h is 0, so every term is multiplied by 0 and the sum is exactly 0.
    EXPECT_EQ(g.elementFrequency(1, false, mean, sd, 0.0f), 0.0f);
    // With mean 0 only the half above size 0 is summed, leaving about one half.
    EXPECT_NEAR(g.elementFrequency(1, false, 0.0f, sd, 1e-4f), 0.5, 3e-3);
}

TEST(GranudistGrid, ElementFractionNeedsAStepWideRange)
{
    const Granudist g;
    // A range of 4e-8 is narrower than the 5e-8 step, so it is invalid and the fraction is 0. A
    // reversed range is valid and gives a negative fraction.
    EXPECT_EQ(g.elementFraction(3, 1e-4f, 2.0, 1e-5f, 1e-5f + 4e-8f), 0.0f);
    EXPECT_FALSE(g.isValidRange(1e-5f, 1e-5f + 4e-8f));
    EXPECT_TRUE(g.isValidRange(2e-5f, 1e-5f));
    // exactly one step wide
    EXPECT_TRUE(g.isValidRange(0.0f, 5e-8f));
    // Power law with exponent 2: the fraction over [0, 5e-8] is 5e-8 / 1e-4 = 5e-4; over [1e-5,
    // 3e-5] it is 2e-5 / 1e-4 = 0.2.
    EXPECT_NEAR(g.elementFraction(3, 1e-4f, 2.0, 0.0f, 5e-8f), 5e-4, 1e-10);
    EXPECT_NEAR(g.elementFraction(3, 1e-4f, 2.0, 1e-5f, 3e-5f), 0.2, 1e-7);
    EXPECT_NEAR(g.elementFraction(3, 1e-4f, 2.0, 3e-5f, 1e-5f), -0.2, 1e-7);
}

TEST(GranudistGrid, TwoPeaksGiveTheWeightedSumInAnyOrder)
{
    // The same peaks in either order give the same weighted sum, but only within 1e-7, since float
    // additions in a different order may round differently.
    const auto rr = pairOf(0.3, 0, 1e-4, 5.0);
    const auto power = pairOf(0.7, 3, 4e-4, 2.0);
    Granudist forward(QVector<QPair<QPointF, QPointF>>{rr, power});
    Granudist backward(QVector<QPair<QPointF, QPointF>>{power, rr});
    forward.run();
    backward.run();
    const auto cf = forward.x_F();
    const auto cb = backward.x_F();
    const auto ff = forward.x_f();
    ASSERT_EQ(cf.size(), 20000);
    for (int j : {500, 2000, 3000, 7000}) {
        const double x = cf.at(j).x();
        const double expected = 0.3 * rosinRammlerCumulative(x, 1e-4, 5.0) + 0.7 * x / 4e-4;
        EXPECT_NEAR(cf.at(j).y(), expected, 1e-6) << j;
        EXPECT_NEAR(cb.at(j).y(), cf.at(j).y(), 1e-7) << j;
        const double r = x / 1e-4;
        const double rrDensity =
            std::exp(-lnTwo * std::pow(r, 5)) * 5 * lnTwo / 1e-4 * std::pow(r, 4);
        // At x = 1e-4 the cumulative value is 0.3 * 0.5 + 0.7 * 0.25 = 0.325.
        EXPECT_NEAR(ff.at(j).y(), 0.3 * rrDensity + 0.7 / 4e-4, 1e-2) << j;
    }
    // x = 1e-4: 0.3 * 0.5 + 0.7 * 0.25
    EXPECT_NEAR(cf.at(2000).y(), 0.325, 1e-6);
}

TEST(GranudistGrid, PowerLawExceedsOneBeyondItsSize)
{
    Granudist g(1.0, 3, 1e-4f, 2.0);
    g.run();
    const auto c = g.x_F();
    ASSERT_EQ(c.size(), 20000);
    // Index 4000 is size 2e-4, where (x / a)^1 = 2: the power law's cumulative value is not
    // clamped at 1.
    EXPECT_NEAR(c.at(4000).y(), c.at(4000).x() / 1e-4, 1e-6);
    EXPECT_GT(c.at(4000).y(), 1.9);
}

TEST(GranudistGrid, ConstructorsFillTheSinglePeakAndThePeakList)
{
    // Kind code 2.9 is truncated to 2. The single-peak forms store the fraction and value rounded
    // to float, while the list forms further down keep the doubles exactly.
    const auto exact = pairOf(0.1, 2.9, 1.23456789e-4, 0.35);
    const auto fromPair = Granudist(exact).distributionPSD().oldDataMode();
    ASSERT_EQ(fromPair.size(), 1);
    EXPECT_EQ(fromPair.at(0).first.x(), static_cast<double>(0.1f));
    EXPECT_EQ(fromPair.at(0).first.y(), 2.0);
    EXPECT_EQ(fromPair.at(0).second.x(), static_cast<double>(1.23456789e-4f));
    EXPECT_EQ(fromPair.at(0).second.y(), 0.35);

    const auto fromPeak = Granudist(VPeak(exact)).distributionPSD().oldDataMode();
    ASSERT_EQ(fromPeak.size(), 1);
    EXPECT_EQ(fromPeak.at(0).second.x(), static_cast<double>(1.23456789e-4f));

    // The list forms keep the list exactly.
    const QVector<QPair<QPointF, QPointF>> list{exact, pairOf(0.9, 1, 2e-4, 1e-5)};
    const auto fromList = Granudist(list).distributionPSD().oldDataMode();
    ASSERT_EQ(fromList.size(), 2);
    EXPECT_EQ(fromList.at(0).first.x(), 0.1);
    EXPECT_EQ(fromList.at(0).second.x(), 1.23456789e-4);

    VPeakDistribution d;
    d.acquire(list);
    EXPECT_EQ(Granudist(d).distributionPSD().oldDataMode().size(), 2);
    EXPECT_EQ(Granudist(d.distribution()).distributionPSD().oldDataMode().size(), 2);
    EXPECT_TRUE(Granudist(VPeakDistribution()).distributionPSD().isEmpty());
    EXPECT_TRUE(Granudist(QVector<VPeak>()).distributionPSD().isEmpty());
}

TEST(GranudistGrid, EmptyPeakListMakesRunDoNothing)
{
    // Running with an empty peak list leaves the curves as they were: empty for a fresh object,
    // and the 20000 points of an earlier run otherwise.
    Granudist fresh;
    fresh.acquire(VPeakDistribution());
    fresh.run();
    EXPECT_TRUE(fresh.x_f().isEmpty());

    Granudist computed;
    computed.run();
    computed.acquire(VPeakDistribution());
    computed.run();
    EXPECT_EQ(computed.x_f().size(), 20000);
}

TEST(GranudistGrid, AcquireKeepsTheCurvesUntilTheNextRun)
{
    Granudist g;
    g.run();
    const double before = g.x_F().at(2000).y();
    // acquire only replaces the peaks; the curves change at the next run. A power law with a =
    // 1e-3 and exponent 2 then gives 1e-4 / 1e-3 = 0.1 at index 2000.
    g.acquire(VPeak(1.0, 3, 1e-3f, 2.0));
    EXPECT_EQ(g.x_F().at(2000).y(), before);
    const QVector<QPointF> held = g.x_F();
    g.run();
    EXPECT_NEAR(g.x_F().at(2000).y(), 0.1, 1e-6);
    // A curve taken before the run keeps the earlier values: 1/2 at the median 1e-4.
    EXPECT_NEAR(held.at(2000).y(), 0.5, 1e-6);
    // The vector taken before the run still holds the old value, so run does not alter a curve
    // already handed out.
    EXPECT_EQ(held.at(2000).y(), before);
}

TEST(GranudistGrid, SettersIgnoreRejectedValues)
{
    Granudist g;
    // A reversed, a negative and a NaN range are each rejected, leaving the default range in
    // place.
    g.setRange(5e-4f, 1e-4f);
    g.setRange(-1.0f, 1e-3f);
    g.setRange(std::numeric_limits<float>::quiet_NaN(), 1e-3f);
    EXPECT_EQ(g.range().x(), 0.0);
    EXPECT_EQ(g.range().y(), static_cast<double>(1e-3f));
    g.setRange(1e-5f, 2e-4f);
    EXPECT_EQ(g.range().x(), static_cast<double>(1e-5f));

    // Fractions above 1 and below 0 are rejected, so the peak appended by generateToCode keeps the
    // default fraction 1. Index 1 is read because the default peak already sits at index 0.
    g.setFraction(1.5f);
    g.setFraction(-0.1f);
    g.generateToCode();
    EXPECT_EQ(g.distributionPSD().at(1).fraction, 1.0);
    g.setFraction(0.25f);
    g.generateToCode();
    EXPECT_EQ(g.distributionPSD().at(2).fraction, 0.25);
}

TEST(GranudistGrid, ClearResetsFractionButKeepsPeakAndRange)
{
    Granudist g;
    g.setPeakFunction(1, 2e-4f, 1e-5);
    g.setFraction(0.5f);
    g.setRange(0.0f, 5e-4f);
    g.run();
    // clear empties the curves and the peak list, but the peak function and range set earlier
    // stay. generateToCode rebuilds from them, with the fraction back at 1.
    g.clear();
    EXPECT_TRUE(g.x_f().isEmpty());
    EXPECT_TRUE(g.distributionPSD().isEmpty());
    g.generateToCode();
    const VPeak peak = g.distributionPSD().at(0);
    EXPECT_EQ(peak.fraction, 1.0);
    EXPECT_EQ(peak.mode, 1);
    EXPECT_EQ(peak.value, static_cast<double>(2e-4f));
    EXPECT_EQ(peak.shape, 1e-5);
    EXPECT_EQ(g.range().y(), static_cast<double>(5e-4f));
}

TEST(GranudistGrid, StepWiderThanTheRangeGivesEmptyCurves)
{
    Granudist g;
    // A step of 0.01 exceeds the whole 1e-3 range, so no grid point fits.
    g.setPrecision(0.01f);
    g.run();
    EXPECT_TRUE(g.x_f().isEmpty());
    EXPECT_TRUE(g.x_F().isEmpty());
}

TEST(GranudistGrid, UnusableGridSizeGivesEmptyCurves)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Cases: a zero, NaN, negative or infinite step; a step of 1e-12, which would need 1e9 points
    // over 1e-3; and an infinite range top.
    const struct
    {
        float precision;
        float rangeMax;
    } cases[] = {
        {0.0f, 1e-3f}, {nan, 1e-3f}, {-5e-8f, 1e-3f}, {1e-12f, 1e-3f}, {5e-8f, inf}, {inf, 1e-3f},
    };
    for (const auto &c : cases) {
        Granudist g;
        g.setPrecision(c.precision);
        g.setRange(0.0f, c.rangeMax);
        g.run();
        EXPECT_TRUE(g.x_f().isEmpty()) << c.precision << " " << c.rangeMax;
        EXPECT_TRUE(g.x_F().isEmpty());
        // The queries on an empty grid give 0 or an empty result instead of reading points that do
        // not exist.
        EXPECT_EQ(g.ab_F(0.0, 1e-4), 0.0f);
        EXPECT_EQ(g.x_p(1e-4f), 0.0f);
        EXPECT_TRUE(g.generateNumericFrequency().isEmpty());
    }
}

TEST(GranudistGrid, CalGeneralWithNoPeaksGivesZeroPoints)
{
    Granudist g;
    g.setPrecision(1e-4f);
    g.calGeneral({});
    const auto f = g.x_f();
    // A step of 1e-4 over 1e-3 gives 10 points; with no peaks both the sizes and the values stay
    // 0.
    ASSERT_EQ(f.size(), 10);
    for (const QPointF &p : f) {
        EXPECT_EQ(p.x(), 0.0);
        EXPECT_EQ(p.y(), 0.0);
    }
}

TEST(GranudistGrid, TestModeAppendsTheSinglePeakOnEveryCall)
{
    Granudist g;
    g.setPrecision(2.5e-4f);
    g.test();
    // test() appends the single peak to the list on every call: 1 default peak + 1, then 3. A step
    // of 2.5e-4 over 1e-3 gives 4 points.
    EXPECT_EQ(g.distributionPSD().distribution().size(), 2);
    g.test();
    EXPECT_EQ(g.distributionPSD().distribution().size(), 3);
    EXPECT_EQ(g.x_f().size(), 4);
}

} // namespace
