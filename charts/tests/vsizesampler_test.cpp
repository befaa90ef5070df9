/*
 * Tests VSizeSampler, built from tabulated (size, weight) points and a size range, which draws
 * sizes following the tabulated density inside that range. shareBelow estimates the cumulative
 * share below a size from seeded draws. tabulated lists its points in descending order, so the
 * sampler cannot rely on sorted input. isValid must be false whenever the range holds no positive
 * weight.
 */
#include "vsizesampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Points (s, w(s)) for s = 0, 1, ..., 10.
QVector<QPointF> tabulated(double (*weight)(double))
{
    QVector<QPointF> points;
    for (int s = 10; s >= 0; --s) // out of order on purpose
        points.append(QPointF(s, weight(s)));
    return points;
}

double shareBelow(const VSizeSampler &sampler, double size, int draws, unsigned seed)
{
    std::mt19937 generator(seed);
    int below = 0;
    for (int i = 0; i < draws; ++i)
        below += sampler.draw(generator) < size ? 1 : 0;
    return double(below) / draws;
}

} // namespace

TEST(VSizeSampler, FollowsALinearDensity)
{
    // Density w(s) = s on [0, 10]: F(x) = x^2 / 100.
    const VSizeSampler sampler(tabulated([](double s) { return s; }), 0.0, 10.0);
    ASSERT_TRUE(sampler.isValid());
    // F(5) = 25 / 100 = 0.25 and F(8) = 0.64. With 20 000 draws the standard error is about 0.003,
    // so 0.015 is about five of them.
    EXPECT_NEAR(shareBelow(sampler, 5.0, 20000, 1), 0.25, 0.015);
    EXPECT_NEAR(shareBelow(sampler, 8.0, 20000, 2), 0.64, 0.015);
    // Inside an interval too, not only at the tabulated sizes.
    EXPECT_NEAR(shareBelow(sampler, 6.5, 20000, 3), 0.4225, 0.015);
}

TEST(VSizeSampler, SizesThatAreNoNumberTakeNoPart)
{
    // The density w(s) = s again, its points shuffled, with NaN sizes among them.
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    QVector<QPointF> points;
    for (const double s :
         {0.0, 6.0, notANumber, 2.0, 9.0, 4.0, 10.0, 1.0, notANumber, 7.0, 3.0, 8.0, 5.0})
        points.append(QPointF(s, std::isnan(s) ? 50.0 : s));
    const VSizeSampler sampler(points, 0.0, 10.0);
    ASSERT_TRUE(sampler.isValid());
    std::mt19937 generator(8);
    for (int i = 0; i < 2000; ++i) {
        const double size = sampler.draw(generator);
        ASSERT_TRUE(size >= 0.0 && size <= 10.0) << size;
    }
    EXPECT_NEAR(shareBelow(sampler, 5.0, 20000, 9), 0.25, 0.015);
}

TEST(VSizeSampler, KeepsToTheRange)
{
    // On [2, 6] the same density gives F(x) = (x^2 - 4) / 32.
    const VSizeSampler sampler(tabulated([](double s) { return s; }), 2.0, 6.0);
    ASSERT_TRUE(sampler.isValid());
    std::mt19937 generator(4);
    for (int i = 0; i < 5000; ++i) {
        const double size = sampler.draw(generator);
        ASSERT_GE(size, 2.0);
        ASSERT_LE(size, 6.0);
    }
    // (16 - 4) / 32 = 0.375.
    EXPECT_NEAR(shareBelow(sampler, 4.0, 20000, 5), 0.375, 0.015);
}

TEST(VSizeSampler, NeverDrawsWhereTheDensityIsZero)
{
    const VSizeSampler sampler(tabulated([](double s) { return s <= 2 || s >= 8 ? 1.0 : 0.0; }),
                               0.0, 10.0);
    std::mt19937 generator(6);
    for (int i = 0; i < 5000; ++i) {
        const double size = sampler.draw(generator);
        // The density is zero only from 3 to 7. Sizes 2 and 8 carry weight, so draws between 2 and
        // 3 or between 7 and 8 are allowed.
        ASSERT_FALSE(size > 3.0 && size < 7.0) << size;
    }
}

TEST(VSizeSampler, NoWeightInTheRangeIsInvalid)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        QVector<QPointF> points;
        double lower;
        double upper;
    } cases[] = {
        {{}, 0.0, 10.0},
        {{{1, 1}, {2, 1}}, 5.0, 10.0},
        {{{1, 1}, {2, 1}}, 2.0, 1.0},
        {{{1, 0}, {2, 0}, {3, 0}}, 0.0, 10.0},
        {{{1, -1}, {2, notANumber}, {3, -5}}, 0.0, 10.0},
        {{{1, 1}, {2, 1}}, notANumber, 10.0},
    };
    // In order: no points, points only outside the range, a reversed range, all-zero weights,
    // negative or NaN weights, and a NaN lower bound.
    for (const auto &c : cases)
        EXPECT_FALSE(VSizeSampler(c.points, c.lower, c.upper).isValid());
}

TEST(VSizeSampler, OnePointInTheRangeIsTheOnlySize)
{
    const VSizeSampler sampler({{1, 1}, {2, 3}, {3, 1}}, 1.5, 2.5);
    ASSERT_TRUE(sampler.isValid());
    std::mt19937 generator(7);
    // Only size 2 lies within 1.5 to 2.5, so every draw must be exactly 2.
    EXPECT_EQ(sampler.draw(generator), 2.0);
}
