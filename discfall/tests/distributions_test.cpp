/*
 * Checks the Discfall density and fraction functions against values that can be worked out by
 * hand. It covers the normal, log-normal and Rosin-Rammler densities (Df_N, Df_LN, Df_RR) at
 * points where their formulas simplify. It covers their interval fractions: DF_N as a left
 * rectangle sum, and DF_LN and DF_RR in closed form. It also checks that the dispatchers Df and DF
 * pick a law by an integer type code, and a two-peak weighted mix.
 */
#include "discfall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Same seven-digit value as Discfall::pi, so expected densities carry the same constant and can
// match to a relative 1e-14.
const double kPi = 3.1415926;
const double kLn2 = 0.69314718055994530942;

// Standard normal density, used for the end-point terms of the rectangle-sum correction below.
double standardNormal(double z)
{
    return std::exp(-0.5 * z * z) / std::sqrt(2 * kPi);
}

TEST(DiscfallDensities, ClosedFormsAtCharacteristicPoints)
{
    const Discfall f;
    struct Case
    {
        const char *name;
        double value, expected;
    };
    const Case cases[] = {
        {"normal at mean", f.Df_N(3.0, 3.0, 0.5), 1 / (std::sqrt(2 * kPi) * 0.5)},
        {"normal one sd off", f.Df_N(2.0, 3.0, 1.0), std::exp(-0.5) / std::sqrt(2 * kPi)},
        {"log-normal at median", f.Df_LN(4.0, 4.0, 0.5), 1 / (4.0 * 0.5 * std::sqrt(2 * kPi))},
        {"log-normal one sd off", f.Df_LN(4.0 * std::exp(0.5), 4.0, 0.5),
         std::exp(-0.5) / (4.0 * std::exp(0.5) * 0.5 * std::sqrt(2 * kPi))},
        {"Rosin-Rammler at median", f.Df_RR(2.0, 2.0, 3.0), 3.0 * kLn2 / (2 * 2.0)},
        {"Rosin-Rammler at twice median", f.Df_RR(4.0, 2.0, 2.0),
         (2.0 / 2.0) * kLn2 * 2.0 * std::pow(2.0, -4.0)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // The tolerance is relative to the expected value, so densities of very different size are
        // checked equally tightly.
        EXPECT_NEAR(k.value, k.expected, 1e-14 * std::abs(k.expected));
    }
}

TEST(DiscfallFractions, NormalIsLeftRectangleSum)
{
    const Discfall f;
    // Left sum = integral + h/2 (f(a) - f(b)) + O(h^2), h = 1/1000.
    const double exact = 0.5 * std::erf(1 / std::sqrt(2.0));
    // Half the step, 0.0005, times f(0) - f(1): the first-order excess of a left sum with 1000
    // steps over [0, 1].
    const double correction = 0.0005 * (standardNormal(0) - standardNormal(1));
    EXPECT_NEAR(f.DF_N(0, 1, 0, 1), exact + correction, 1e-7);
    // Mean 10 and sd 2 make [10, 12] again one sd wide, so the same sum and correction are
    // expected; this fits 1000 equal steps over whatever interval is given.
    EXPECT_NEAR(f.DF_N(10, 12, 10, 2), exact + correction, 1e-7);
    // Ten sd on each side hold the whole mass, and the end-point terms are negligible there.
    EXPECT_NEAR(f.DF_N(-10, 10, 0, 1), 1.0, 1e-7);
    // An empty interval gives exactly zero, not a small rounding residue.
    EXPECT_EQ(f.DF_N(5, 5, 0, 1), 0.0);
    // Reversed bounds sum from the upper end: the negative, up to the rectangle rule.
    EXPECT_NEAR(f.DF_N(1, 0, 0, 1), -(exact - correction), 1e-7);
}

TEST(DiscfallFractions, LogNormalAndRosinRammlerClosedForms)
{
    const Discfall f;
    const double oneSd = 0.5 * std::erf(1 / std::sqrt(2.0));
    // With median 4 and sigma 0.5, the band from 4 to 4 exp(0.5) is one sd in log space, so it
    // holds the normal one-sd mass.
    EXPECT_NEAR(f.DF_LN(4.0, 4.0 * std::exp(0.5), 4.0, 0.5), oneSd, 1e-15);
    EXPECT_NEAR(f.DF_LN(4.0 * std::exp(-0.5), 4.0, 4.0, 0.5), oneSd, 1e-15);
    // A lower bound near zero gives the whole half below the median.
    EXPECT_NEAR(f.DF_LN(1e-300, 4.0, 4.0, 0.5), 0.5, 1e-15);
    // At the median the Rosin-Rammler fraction from 0 is one half, whatever the shape exponent n.
    for (double n : {0.5, 1.0, 2.5, 7.0}) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(f.DF_RR(0, 3.0, 3.0, n), 0.5, 1e-15);
    }
    // With n = 1 the fraction from 0 to 6 is 1 - 2^-(6/3) = 0.75.
    EXPECT_NEAR(f.DF_RR(0, 6.0, 3.0, 1.0), 0.75, 1e-15);
    // With n = 2 the fraction between 3 and 6 is 2^-1 - 2^-4 = 0.5 - 1/16.
    EXPECT_NEAR(f.DF_RR(3.0, 6.0, 3.0, 2.0), 0.5 - 1.0 / 16.0, 1e-15);
}

TEST(DiscfallDistributions, TypeCodesSelectTheLaw)
{
    const Discfall f;
    // At x = a = 2, b = 0.5 the three laws differ.
    const double normal = 1 / (std::sqrt(2 * kPi) * 0.5);
    const double logNormal = 1 / std::sqrt(2 * kPi);
    // Rosin-Rammler density at its median is n ln2 / (2 m); with n = 0.5 and m = 2 this is 0.25 *
    // ln2 * 0.5.
    const double rosinRammler = 0.25 * kLn2 * 0.5;
    struct Case
    {
        int type;
        double expected;
    };
    // Codes 1 and 2 select log-normal and Rosin-Rammler; the other codes tried here (0, 3 and -1)
    // all give the normal law.
    const Case cases[] = {
        {1, logNormal}, {2, rosinRammler}, {0, normal}, {3, normal}, {-1, normal}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.type);
        EXPECT_NEAR(f.Df(k.type, 2.0, 2.0, 0.5), k.expected, 1e-14);
    }
    // Log-normal mass from the median 2 to a very large bound is one half.
    EXPECT_NEAR(f.DF(1, 2.0, 1e9, 2.0, 0.5), 0.5, 1e-12);
    EXPECT_NEAR(f.DF(2, 0.0, 2.0, 2.0, 0.5), 0.5, 1e-15);
    // Normal mass from -8 to the mean 2 with sd 1 is one half minus h/2 times the density at the
    // mean, with h = 10/1000 = 0.01.
    EXPECT_NEAR(f.DF(0, -8.0, 2.0, 2.0, 1.0), 0.5 - 0.005 * standardNormal(0), 1e-7);
    // Code 7 also falls back to the normal law in DF.
    EXPECT_NEAR(f.DF(7, -8.0, 2.0, 2.0, 1.0), 0.5 - 0.005 * standardNormal(0), 1e-7);
}

TEST(DiscfallDistributions, DoublePeakWeighsBothPeaks)
{
    const Discfall f;
    const double first = 3.0 * kLn2 / (2 * 2.0);                      // RR(2; 2, 3)
    const double second = (1.0 / 4.0) * kLn2 * std::exp(-kLn2 * 0.5); // RR(2; 4, 1)
    // The first argument weighs the first law and its complement weighs the second (0.25 and 0.75
    // here); the last argument is the type code, with 2 meaning Rosin-Rammler.
    EXPECT_NEAR(f.Df_double_peak(0.25, 2.0, 2.0, 3.0, 4.0, 1.0, 2), 0.25 * first + 0.75 * second,
                1e-15);
    // Median of the first peak: 1/2 of it; the second peak 1 - 2^(-1/2) below 2.
    EXPECT_NEAR(f.DF_double_peak(0.25, 0.0, 2.0, 2.0, 3.0, 4.0, 1.0, 2),
                0.25 * 0.5 + 0.75 * (1 - std::pow(2.0, -0.5)), 1e-15);
    // Weight 1 keeps only the first peak, so the second peak's parameters do not matter; type 1
    // then gives the log-normal one-sd band.
    EXPECT_NEAR(f.DF_double_peak(1.0, 4.0, 4.0 * std::exp(0.5), 4.0, 0.5, 9.0, 9.0, 1),
                0.5 * std::erf(1 / std::sqrt(2.0)), 1e-15);
}

} // namespace
