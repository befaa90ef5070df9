/*
 * Checks Granudist against the plain:: reference forms and checks the stored segment search
 * against the walk, across single peaks, random peaks, random mixtures on random grids and
 * surface-area lookups. Every comparison uses sameBits rather than a tolerance, so any change in
 * the order or precision of rounding fails, including for NaN and signed-zero results.
 */
#include "granudist.h"
#include "plainformulas.h"
#include "randomdraw.h"
#include "samebits.h"
#include "segmentsearch.h"
#include "testcurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The plain forms take pi and precision explicitly; these are the values a default Granudist's
// results are compared under.
constexpr float defaultPi = 3.1415925f;
constexpr float defaultPrecision = 5e-8f;

TEST(GranudistExactness, ElementFunctionsMatchTheTermByTermFormulas)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Edge cases each branch must reproduce bit for bit: for the normal, zero, negative and NaN
    // means and zero, negative, tiny and huge widths; also codes 0, 7 and -1, which PeakFunction
    // maps to Rosin-Rammler, with negative shapes and a mean of 1e24.
    const struct
    {
        int mode;
        float a;
        double b;
    } peaks[] = {
        {1, 1e-4f, 1e-5},   {1, 1e-4f, 1e-9},  {1, 5e-4f, 3e-4}, {1, 0.0f, 1e-5},
        {1, -2e-4f, 5e-5},  {1, 1e-4f, -1e-5}, {1, 1e-4f, 0.0},  {1, 1e-4f, 1e300},
        {1, 1e-4f, 1e-200}, {1, nan, 1e-5},    {1, 3e-6f, 1e-6}, {2, 1e-4f, 0.5},
        {2, 3e-5f, 2.0},    {3, 1e-4f, 2.0},   {3, 2e-4f, 3.5},  {0, 1e-4f, 5.0},
        {0, 3e-5f, 1.3},    {7, 1e-4f, 0.0},   {0, 1e-4f, -5.0}, {0, 1e24f, -10.0},
        {-1, 0.0f, 2.0},    {0, -1e-4f, -2.0},
    };
    const Granudist g;
    for (const auto &p : peaks) {
        for (int k = 0; k <= 240; ++k) {
            // k = 0..239 gives sizes 0 to 1.195e-3 in steps of 5e-6, past the default range; the
            // extra pass k = 240 probes the negative size -1e-5.
            const float x = k == 240 ? -1e-5f : static_cast<float>(k) * 5e-6f;
            for (bool density : {true, false}) {
                const float expected = plain::elementFrequency(p.mode, density, p.a, p.b, x,
                                                               defaultPi, defaultPrecision);
                const float actual = g.elementFrequency(p.mode, density, p.a, p.b, x);
                EXPECT_TRUE(sameBits(actual, expected))
                    << "mode " << p.mode << " a " << p.a << " b " << p.b << " x " << x
                    << (density ? " density " : " cumulative ") << actual << " vs " << expected;
            }
        }
    }
}

// The normal cumulative skips the terms that round to +0; random peaks, with sizes both
// anywhere on the grid and in the far tails where every term is near the subnormal range.
TEST(GranudistExactness, RandomNormalPeaksMatchTheTermByTermFormulas)
{
    // A fixed seed, so a failing peak can be reproduced from the printed values.
    Draw draw(20261214);
    const Granudist g;
    for (int k = 0; k < 1500; ++k) {
        const float a = static_cast<float>(draw.uniform(-3e-4, 1.2e-3));
        // Widths span from far below the default step of 5e-8 up to 3e-3, so the number of terms
        // findNormalTerms keeps ranges from a handful to all 1000.
        const double b = draw.logUniform(1e-10, 3e-3);
        // Even k places the size anywhere on the grid. Odd k places it from 16 widths below the
        // mean to 4 above it, where almost every term sits near the subnormal range and the
        // cut-off of skipped terms decides the result.
        const float x = static_cast<float>(k % 2 == 0 ? draw.uniform(0.0, 1.3e-3)
                                                      : a + b * draw.uniform(-16.0, 4.0));
        for (bool density : {true, false}) {
            const float expected =
                plain::elementFrequency(1, density, a, b, x, defaultPi, defaultPrecision);
            const float actual = g.elementFrequency(1, density, a, b, x);
            EXPECT_TRUE(sameBits(actual, expected))
                << "a " << a << " b " << b << " x " << x << (density ? " density " : " cumulative ")
                << actual << " vs " << expected;
        }
    }
}

// Random mixtures on short grids of random step and range: the Rosin-Rammler values settle
// at different grid points, and normal peaks skip different terms at every point.
TEST(GranudistExactness, RandomMixturesOnRandomGridsMatchThePlainForm)
{
    Draw draw(7001);
    for (int k = 0; k < 24; ++k) {
        QVector<QPair<QPointF, QPointF>> list;
        // pairOf takes fraction, kind code, value and shape, the order the constructor test reads
        // them back in.
        const int peaks = 1 + draw.below(3);
        for (int p = 0; p < peaks; ++p) {
            const int kind = draw.below(4);
            const double value = draw.logUniform(1e-6, 8e-4);
            // Each shape is drawn in the range its kind uses: a normal width, a log-normal sigma,
            // a power exponent up to 5, or a Rosin-Rammler shape up to 400, steep enough to
            // underflow within the grid.
            const double shape = kind == 1   ? draw.logUniform(1e-8, 3e-4)
                                 : kind == 2 ? draw.uniform(0.05, 2.0)
                                 : kind == 3 ? draw.uniform(0.0, 5.0)
                                             : draw.logUniform(0.3, 400.0);
            list.append(pairOf(draw.uniform(0.0, 1.0), kind, value, shape));
        }
        const float precision = static_cast<float>(draw.logUniform(5e-7, 5e-6));
        // The lower range end is raised only when draw.below(3) gives 0, so both a grid starting
        // at 0 and a raised range are covered.
        const float rangeMin =
            draw.below(3) == 0 ? static_cast<float>(draw.uniform(0.0, 4e-4)) : 0.0f;
        const float rangeMax = static_cast<float>(draw.uniform(6e-4, 2e-3));
        Granudist g(list);
        g.setPrecision(precision);
        g.setRange(rangeMin, rangeMax);
        g.run();
        const plain::Curves expected = plain::grid(list, rangeMin, rangeMax, precision, defaultPi);
        // Labels any failing curve with the mixture index k, since the random peaks are not
        // printed.
        SCOPED_TRACE(k);
        expectSameCurves(g.x_f(), expected.frequency);
        expectSameCurves(g.x_F(), expected.accumulated);
    }
}

TEST(GranudistExactness, GridOfEveryKindMatchesThePlainForm)
{
    // Rosin-Rammler at shapes 5, 60 and 400 plus a mixed pair, then log-normal, power law, normal
    // and a three-kind mixture.
    const QVector<QVector<QPair<QPointF, QPointF>>> lists{
        {pairOf(1.0, 0, 1e-4, 5.0)},
        {pairOf(1.0, 0, 3e-4, 60.0)},
        {pairOf(0.5, 0, 2e-5, 400.0), pairOf(0.5, 0, 1e-5, 0.8)},
        {pairOf(1.0, 2, 8e-5, 0.6)},
        {pairOf(1.0, 3, 3e-4, 2.5)},
        {pairOf(1.0, 1, 2e-4, 4e-6)},
        {pairOf(0.2, 1, 5e-5, 2e-5), pairOf(0.5, 0, 3e-4, 3.0), pairOf(0.3, 2, 1e-4, 0.3)},
    };
    for (const auto &list : lists) {
        Granudist g(list);
        // Ten times the default step keeps the grid small while still covering every kind.
        g.setPrecision(5e-7f);
        g.run();
        const plain::Curves expected = plain::grid(list, 0.0f, 1e-3f, 5e-7f, defaultPi);
        expectSameCurves(g.x_f(), expected.frequency);
        expectSameCurves(g.x_F(), expected.accumulated);
    }
}

TEST(GranudistExactness, NormalPeakOnTheDefaultGridMatchesThePlainForm)
{
    // The default 5e-8 step makes every cumulative point a 1000-term normal sum, the costliest
    // path the grid takes.
    const auto list = QVector<QPair<QPointF, QPointF>>{pairOf(1.0, 1, 1e-4, 1e-5)};
    Granudist g(list);
    g.run();
    const plain::Curves expected = plain::grid(list, 0.0f, 1e-3f, defaultPrecision, defaultPi);
    expectSameCurves(g.x_f(), expected.frequency);
    expectSameCurves(g.x_F(), expected.accumulated);
}

TEST(GranudistExactness, SurfaceAreaMatchesTheOneSizeAtATimeLookup)
{
    // Ranges include the full grid, one ending just below the top, a reversed pair, one a fraction
    // of a step wide, and one ending at 9.99e-4.
    const struct
    {
        double a;
        double b;
    } ranges[] = {
        {0.0, 1e-3},       {1e-4, 3e-4},  {999.9e-6, 1e-3}, {3e-4, 1e-4},
        {5e-5, 5.0001e-5}, {0.0, 2.5e-5}, {2e-4, 9.99e-4},
    };
    for (int kind : {0, 1, 2}) {
        // Kinds 0, 1 and 2 with a shape suited to each: Rosin-Rammler 3, normal width 4e-5,
        // log-normal sigma 0.4.
        Granudist g(1.0, kind, 1.5e-4f, kind == 0 ? 3.0 : kind == 1 ? 4e-5 : 0.4);
        g.run();
        for (const auto &r : ranges) {
            // 1000.0f is the density a default object is compared under; the raised case passes
            // the 7800 it sets instead.
            const float expected = plain::surfaceArea(g, r.a, r.b, 6.0, 1000.0f, defaultPrecision);
            const float actual = g.ab_Sm(r.a, r.b);
            EXPECT_TRUE(sameBits(actual, expected))
                << kind << " " << r.a << " " << r.b << ": " << actual << " vs " << expected;
        }
    }
    // A coarser step and a raised range: the grid still starts at 0 and so ends near
    // 7e-4, and the lookups above it read its last value.
    Granudist raised(1.0, 0, 3e-4f, 2.0);
    // A step of 3e-7 and a range starting at 1e-4; the lookups probe both below and above the
    // grid's last size.
    raised.setPrecision(3e-7f);
    raised.setRange(1e-4f, 8e-4f);
    raised.setDensity(7800.0f);
    raised.run();
    for (const auto &r : {QPointF(1e-4, 6.9e-4), QPointF(1.5e-4, 4e-4), QPointF(6.5e-4, 7.5e-4),
                          QPointF(6.99e-4, 7.99e-4)}) {
        const float expected = plain::surfaceArea(raised, r.x(), r.y(), 6.0, 7800.0f, 3e-7f);
        const float actual = raised.ab_Sm(r.x(), r.y());
        // Finiteness is checked on its own, so that a NaN read past the grid's end cannot pass
        // merely by matching a NaN in the plain form.
        EXPECT_TRUE(std::isfinite(actual));
        EXPECT_TRUE(sameBits(actual, expected))
            << r.x() << " " << r.y() << ": " << actual << " vs " << expected;
    }
}

TEST(GranudistExactness, StoredRunningSumsFindTheSameSegmentAsTheWalk)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Grids include steps rounded to float and plain doubles. A 1e-8 step over 1.0 stops at the
    // 100000-step cap well before the limit, and 0.25 over 1.0 leaves only four sums.
    const struct
    {
        double step;
        double limit;
    } grids[] = {{5e-8f, 1e-3f}, {1e-7, 2e-4}, {3e-4f, 1e-3f}, {1e-8f, 1.0}, {0.25, 1.0}};
    for (const auto &grid : grids) {
        SegmentSearch walked(grid.step, grid.limit);
        SegmentSearch stored(grid.step, grid.limit);
        stored.tabulate();
        QVector<float> probes;
        // Probes run from 2/200 of the limit below zero to 10/200 past it, covering negative sizes
        // and sizes beyond the last segment.
        for (int k = -2; k <= 210; ++k)
            probes.append(static_cast<float>(grid.limit * k / 200.0));
        // the last steps below the limit, where the running sum has drifted most
        for (int i = 0; i <= 12; ++i)
            probes.append(static_cast<float>(grid.limit - i * grid.step / 4.0));
        for (float x : probes) {
            // Each probe and its float neighbours on either side, where the difference between sum
            // > x and sum >= x decides the segment.
            for (float probe : {x, std::nextafter(x, 1.0f), std::nextafter(x, -1.0f)})
                EXPECT_EQ(stored.lookup(probe), walked.walk(probe))
                    << grid.step << " " << grid.limit << " " << probe;
        }
        // NaN is never passed by any sum, so both routes run to the limit or the cap and return
        // noSegment.
        EXPECT_EQ(stored.lookup(nan), walked.walk(nan));
    }
}

} // namespace
