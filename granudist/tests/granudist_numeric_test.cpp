#include "granudist.h"
#include "testcurves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double sumOfValues(const QVector<QPointF> &curve)
{
    double sum = 0.0;
    for (const QPointF &p : curve)
        sum += p.y();
    return sum;
}

TEST(GranudistNumeric, DefaultPeakGivesZeroPointThenTheNumericRange)
{
    Granudist g;
    EXPECT_TRUE(g.generateNumericFrequency().isEmpty());
    g.run();
    const QVector<QPointF> numeric = g.generateNumericFrequency();
    ASSERT_GT(numeric.size(), 2);
    EXPECT_EQ(numeric.at(0).x(), 0.0);
    EXPECT_EQ(numeric.at(0).y(), 0.0);
    // The grid points from 5e-6 m to 5e-4 m, every 5e-8 m.
    EXPECT_EQ(numeric.size(), 1 + 9901);
    EXPECT_EQ(numeric.at(1).x(), static_cast<double>(100.0f * 5e-8f));
    EXPECT_EQ(numeric.last().x(), static_cast<double>(10000.0f * 5e-8f));
    // The normalising sum is single precision.
    EXPECT_NEAR(sumOfValues(numeric), 1.0, 1e-5);

    const QVector<QPointF> doubled = g.generateNumericFrequency(2.0f);
    EXPECT_NEAR(sumOfValues(doubled), 2.0, 2e-5);
    EXPECT_TRUE(g.generateNumericFrequency(0.0f).isEmpty());
    EXPECT_TRUE(g.generateNumericFrequency(-1.0f).isEmpty());
    EXPECT_TRUE(g.generateNumericFrequency(std::nanf("")).isEmpty());
}

TEST(GranudistNumeric, NumberFrequencyFallsWithTheCubeOfTheSize)
{
    // A constant mass frequency: numbers go as 1 / x^3.
    const Granudist g = uniformDistribution();
    const QVector<QPointF> numeric = g.generateNumericFrequency(1e-4f, 4e-4f);
    ASSERT_GT(numeric.size(), 3);
    const QPointF first = numeric.at(1);
    EXPECT_EQ(first.x(), static_cast<double>(2000.0f * 5e-8f));
    // first point at 1e-4, the one at 2e-4 lies 2000 grid steps later
    const QPointF twice = numeric.at(1 + 2000);
    EXPECT_EQ(twice.x(), static_cast<double>(4000.0f * 5e-8f));
    EXPECT_NEAR(first.y() / twice.y(), std::pow(twice.x() / first.x(), 3.0), 1e-4);
    EXPECT_NEAR(sumOfValues(numeric), 1.0, 1e-5);
}

TEST(GranudistNumeric, NormalisingSumIsSinglePrecision)
{
    // A constant mass frequency from the first grid point on: numbers fall as 1 / j^3. In a
    // single-precision sum the terms past j of about 300 fall below half a unit in the last
    // place and are lost, about 1 / (2 * 300^2) / zeta(3) = 4.6e-6 of the total; so the
    // values, divided by that sum, add up to 1 + 4e-6 rather than 1.
    const Granudist g = uniformDistribution();
    const QVector<QPointF> numeric = g.generateNumericFrequency(5e-8f, 1e-3f);
    ASSERT_EQ(numeric.size(), 20000);
    EXPECT_EQ(numeric.at(0).y(), 0.0);
    EXPECT_NEAR(numeric.at(1).y() / numeric.at(2).y(), 8.0, 1e-5);
    const double excess = sumOfValues(numeric) - 1.0;
    EXPECT_GT(excess, 2e-6);
    EXPECT_LT(excess, 8e-6);
}

TEST(GranudistNumeric, RangeWithoutGridPointGivesTheZeroPointAlone)
{
    Granudist g;
    g.run();
    const QVector<QPointF> numeric = g.generateNumericFrequency(1.01e-6f, 1.04e-6f, 1.0f);
    ASSERT_EQ(numeric.size(), 1);
    EXPECT_EQ(numeric.at(0).x(), 0.0);
    EXPECT_TRUE(std::isnan(numeric.at(0).y()));
}

TEST(GranudistNumeric, IncrementsOfACumulativeCurve)
{
    QVector<QPointF> two = curveOf({{0, 0}, {1, 0.4}});
    const auto halves = Granudist::getFrequencyFromAccumulated(&two);
    ASSERT_EQ(halves.size(), 2);
    EXPECT_DOUBLE_EQ(halves.at(0).y(), 0.2);
    EXPECT_DOUBLE_EQ(halves.at(1).y(), 0.2);
    EXPECT_EQ(halves.at(1).x(), 1.0);

    QVector<QPointF> three = curveOf({{0, 0}, {1, 0.2}, {2, 0.6}});
    const auto steps = Granudist::getFrequencyFromAccumulated(&three);
    ASSERT_EQ(steps.size(), 3);
    EXPECT_DOUBLE_EQ(steps.at(0).y(), 0.2);
    EXPECT_DOUBLE_EQ(steps.at(1).y(), 0.4);
    EXPECT_DOUBLE_EQ(steps.at(2).y(), 0.6);
    EXPECT_EQ(steps.at(2).x(), 2.0);

    // The last value extends the two before it over the size steps:
    // increments 0.1, 0.3, 0.1, then 0.1 + (0.1 - 0.3) / (2 - 1) * (4 - 2)
    QVector<QPointF> uneven = curveOf({{0, 0}, {1, 0.1}, {2, 0.4}, {4, 0.5}});
    EXPECT_NEAR(Granudist::getFrequencyFromAccumulated(&uneven).last().y(), -0.3, 1e-15);

    QVector<QPointF> falling = curveOf({{0, 0.5}, {1, 0.4}});
    EXPECT_TRUE(Granudist::getFrequencyFromAccumulated(&falling).isEmpty());
    EXPECT_TRUE(Granudist::getFrequencyFromAccumulated(nullptr).isEmpty());
}

TEST(GranudistNumeric, DiametersSpreadEvenlyOverANumberDistribution)
{
    // C = 1, 2, 4 scaled by 4 / 4: levels 1..4
    const auto sizes = Granudist::getDiameterDistributionFromNumericalFrequency(
        curveOf({{1, 1}, {2, 1}, {3, 2}}), 4);
    ASSERT_EQ(sizes.size(), 4);
    EXPECT_DOUBLE_EQ(sizes.at(0), 1.0); // level reached at the first point
    EXPECT_DOUBLE_EQ(sizes.at(1), 2.0);
    EXPECT_DOUBLE_EQ(sizes.at(2), 2.5);
    EXPECT_DOUBLE_EQ(sizes.at(3), 3.0);

    // Uniform numbers over 0..10 in 10 classes: levels k of 5 lie at 2k
    QVector<QPointF> uniform;
    for (int i = 0; i <= 10; ++i)
        uniform.append(QPointF(i, i == 0 ? 0.0 : 1.0));
    const auto even = Granudist::getDiameterDistributionFromNumericalFrequency(uniform, 5);
    ASSERT_EQ(even.size(), 5);
    for (int k = 1; k <= 5; ++k)
        EXPECT_NEAR(even.at(k - 1), 2.0 * k, 1e-5) << k;
}

TEST(GranudistNumeric, LevelsWithoutASegment)
{
    // C = 0.7, 1.4 scaled by 3 / 1.4 rounds to 1.5, 2.9999998: level 1 is reached at the
    // first point, level 3 never; the latter gives the size of the largest value.
    const auto sizes =
        Granudist::getDiameterDistributionFromNumericalFrequency(curveOf({{1, 0.7}, {2, 0.7}}), 3);
    ASSERT_EQ(sizes.size(), 3);
    EXPECT_DOUBLE_EQ(sizes.at(0), 1.0);
    EXPECT_NEAR(sizes.at(1), 1.0 + 0.5 / 1.5, 1e-6);
    EXPECT_DOUBLE_EQ(sizes.at(2), 2.0);

    // The same with a flat end: the first size at which the largest value is reached.
    const auto flat = Granudist::getDiameterDistributionFromNumericalFrequency(
        curveOf({{1, 0.7}, {2, 0.7}, {3, 0.0}}), 3);
    ASSERT_EQ(flat.size(), 3);
    EXPECT_DOUBLE_EQ(flat.at(2), 2.0);

    EXPECT_TRUE(Granudist::getDiameterDistributionFromNumericalFrequency({}, 3).isEmpty());
    const auto line = curveOf({{1, 1}, {2, 1}});
    EXPECT_TRUE(Granudist::getDiameterDistributionFromNumericalFrequency(line, 0).isEmpty());
    EXPECT_TRUE(Granudist::getDiameterDistributionFromNumericalFrequency(line, -4).isEmpty());
}

TEST(GranudistNumeric, ParticleSizesOfPeaks)
{
    EXPECT_TRUE(Granudist::particleDiameterGroup(1, 1e-4f, 1e-5f, 0).isEmpty());

    VPeakDistribution d;
    d.append(VPeak(1.0, 1, 1e-4f, 1e-5));
    Granudist altered;
    altered.setRange(0.0f, 2e-4f);
    altered.setPrecision(1e-6f);
    altered.setRangeForNumericDistribution(1e-5f, 2e-5f);
    const QVector<double> sizes = altered.particleDiameterGroup(d, 5);
    ASSERT_EQ(sizes.size(), 5);
    for (int i = 1; i < sizes.size(); ++i)
        EXPECT_LT(sizes.at(i - 1), sizes.at(i));
    // The number distribution of a narrow normal peak stays close to the peak.
    EXPECT_GT(sizes.first(), 8e-5);
    // the last level is the whole distribution: far in the upper tail, yet below 1e-4 + 10 sd
    EXPECT_GT(sizes.last(), 1.2e-4);
    EXPECT_LT(sizes.last(), 2e-4);
    // The middle sample sits just below the mean: numbers weigh small sizes by 1 / x^3.
    EXPECT_LT(sizes.at(2), 1e-4);
    EXPECT_GT(sizes.at(2), 9.5e-5);

    const QVector<double> single = Granudist::particleDiameterGroup(1, 1e-4f, 1e-5f, 5);
    ASSERT_EQ(single.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(single.at(i), sizes.at(i));
    EXPECT_TRUE(Granudist::particleDiameterGroup(VPeakDistribution(), 5).isEmpty());
}

TEST(GranudistNumeric, PeaksOfACurve)
{
    QVector<QPointF> curve = curveOf({{1, 1}, {2, 3}, {3, 2}, {4, 2}, {5, 5}});
    const auto peaks = Granudist::findPeaksIn(&curve);
    ASSERT_EQ(peaks.size(), 2);
    EXPECT_EQ(peaks.at(0), 2.0);
    EXPECT_EQ(peaks.at(1), 5.0);

    QVector<QPointF> plateau = curveOf({{1, 1}, {2, 4}, {3, 4}, {4, 1}});
    EXPECT_TRUE(Granudist::findPeaksIn(&plateau).isEmpty());

    QVector<QPointF> falling = curveOf({{1, 3}, {2, 2}, {3, 1}});
    const auto first = Granudist::findPeaksIn(&falling);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.at(0), 1.0);

    QVector<QPointF> shortCurve = curveOf({{1, 1}, {2, 3}});
    EXPECT_TRUE(Granudist::findPeaksIn(&shortCurve).isEmpty());
    EXPECT_TRUE(Granudist::findPeaksIn(nullptr).isEmpty());
}

} // namespace
