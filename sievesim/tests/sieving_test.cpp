/*
 * Tests the sieving simulation in two forms. The class form moves a share of each size class from
 * remaining to passed in every step; the share is the fraction of encounters whose drawn level is
 * at most the passage probability. The particle form lets the smallest remaining particles meet
 * the holes, one per hole and step, and removes those that pass. Plain versions draw on every
 * encounter, and the fast runs must match them bit for bit under a shared counter and second.
 * Other tests pin step counts, the passage formulas and the pass rule.
 */
#include "samesecond.h"
#include "sievedraw.h"
#include "sievesim.h"
#include "sievesimseam.h"
#include "testsieves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Class-form sieving as plainly as it reads: every encounter draws a level.
SievesimSingleTask plainClassSieving(Sievesim &sim, GranudistSquareMesh mesh,
                                     QVector<QPointF> distribution, int steps)
{
    SievesimSingleTask task;
    // Remaining starts as the input, and passed as the same sizes with zero amounts.
    task.remaining = distribution;
    for (const QPointF &point : distribution)
        task.passed.append(QPointF(point.x(), 0.0));
    for (int step = 0; step < steps; ++step) {
        for (int i = 0; i < distribution.size(); ++i) {
            const double amount = task.remaining.at(i).y();
            // A class with zero amount takes no encounter and no draw; NaN does not equal 0, so a
            // NaN class still meets the sieve.
            if (amount == 0)
                continue;
            const double size = task.remaining.at(i).x();
            int passes = 0;
            for (int trial = 0; trial < SievesimSeam::trialCount(sim); ++trial) {
                // randHoleDiameter advances the cursor first, so the wire is read from the hole
                // just picked.
                const double width = mesh.randHoleDiameter();
                const double wire = mesh.at(mesh.cursor).wire;
                const double level = sim.random_diameter(0, 1);
                // Levels are multiples of 0.01 in 0.01..1, and an encounter passes when its level
                // is at most the passage probability.
                if (level <= sim.pSieving(width, size, wire))
                    ++passes;
            }
            // One pass in three trials moves a third of the amount to passed and keeps two thirds.
            const double share = static_cast<double>(passes) / SievesimSeam::trialCount(sim);
            task.remaining[i].setY((1 - share) * amount);
            task.passed[i].setY(task.passed.at(i).y() + share * amount);
        }
        double retained = 0;
        double passed = 0;
        for (int i = 0; i < distribution.size(); ++i) {
            // Each class's amount is weighted by its size, then divided by the total; an empty
            // distribution gives 0 / 0, which is NaN.
            retained += task.remaining.at(i).x() * task.remaining.at(i).y();
            passed += task.passed.at(i).x() * task.passed.at(i).y();
        }
        task.retainedFractions.append(retained / (retained + passed));
        task.passedFractions.append(passed / (retained + passed));
    }
    return task;
}

// Particle-list sieving as plainly as it reads, without the volume histories.
QVector<double> plainParticleSieving(Sievesim &sim, GranudistSquareMesh mesh,
                                     QVector<double> particles, int steps,
                                     QVector<double> *passedOut)
{
    // Sorting puts the smallest particles first, and these are the ones that meet the holes.
    std::sort(particles.begin(), particles.end());
    // Steps run from 0 to steps inclusive, so a run makes steps + 1 steps unless the list empties
    // sooner.
    for (int step = 0; step <= steps && !particles.isEmpty(); ++step) {
        // At most one particle per hole: the number met is the smaller of the hole count and the
        // particle count.
        const int met = std::min(mesh.holeCount(), particles.size());
        QVector<double> noted;
        for (int i = 0; i < met; ++i) {
            const double width = mesh.randHoleDiameter();
            const double wire = mesh.at(mesh.cursor).wire;
            if (sim.random_diameter(0, 1) <= sim.pSieving(width, particles.at(i), wire))
                noted.append(particles.at(i));
        }
        // Passing particles are removed only after the step, so the indices stay valid while the
        // step draws; removeOne takes out a single copy of a duplicated size.
        for (double size : noted) {
            particles.removeOne(size);
            passedOut->append(size);
        }
    }
    return particles;
}

// A counter whose next draw, in the given second, gives level k.
int countBeforeLevel(int k, std::uint32_t seconds)
{
    int count = 0;
    // Counters are searched upward until the next draw in that second gives level k.
    while (sievedraw::level(sievedraw::seed(count + 1, seconds)) != k)
        ++count;
    return count;
}

// One particle meets one hole (width 100, no wire) once, after a draw of level k.
bool passesAtLevel(double size, int k)
{
    bool passed = false;
    const long long second = inOneSecond([&] {
        Sievesim sim;
        // The counter is chosen from the current second inside the work, so the level holds only
        // if the run stays in that second, which inOneSecond checks.
        SievesimSeam::randomCount(sim) =
            countBeforeLevel(k, static_cast<std::uint32_t>(std::time(nullptr)));
        // Even with zero hits the particle form makes one step, so the particle meets the hole
        // once.
        passed = !sim.sievingSingleUM(sieveOf({100}, 0), QVector<double>{size}, 0)
                      .passedParticles.isEmpty();
    });
    EXPECT_GE(second, 0);
    return passed;
}

void expectSameBits(const QVector<QPointF> &actual, const QVector<QPointF> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual.at(i).x(), expected.at(i).x()) << "point " << i;
        // NaN never equals itself, so an expected NaN is matched by checking for NaN.
        if (std::isnan(expected.at(i).y()))
            EXPECT_TRUE(std::isnan(actual.at(i).y())) << "point " << i;
        else
            EXPECT_EQ(actual.at(i).y(), expected.at(i).y()) << "point " << i;
    }
}

} // namespace

TEST(FixHitCount, StepsForHits)
{
    struct Case
    {
        int mode;
        double value;
        int hits;
        int steps;
    };
    // Mode 0 multiplies hits by the value and cuts toward zero (3 * 2.5 = 7.5 gives 7, -7.5 gives
    // -7). Mode 1 gives 100 for value 2 and 3 for 0.5. Other modes keep the hits. NaN gives 0, and
    // overflow clamps to the int range.
    const Case cases[] = {
        {0, 1.0, 10, 10},        {1, 2.0, 10, 100},        {0, 0.5, 10, 5},
        {7, 3.0, 10, 10},        {0, 2.5, 3, 7},           {0, -2.5, 3, -7},
        {1, 0.5, 10, 3},         {0, std::nan(""), 10, 0}, {1, std::nan(""), 10, 0},
        {0, 1e300, 10, INT_MAX}, {0, -1e300, 10, INT_MIN}, {1, 40.0, 10, INT_MAX},
    };
    for (const Case &c : cases) {
        Sievesim sim;
        sim.setFixMode(c.mode, c.value);
        EXPECT_EQ(sim.fixHitCount(c.hits), c.steps) << c.mode << " " << c.value;
    }
    // A default simulator leaves the hits as they are.
    EXPECT_EQ(Sievesim().fixHitCount(10), 10);
}

TEST(PassageFormulas, ProbabilitiesAndExpectedEncounters)
{
    const Sievesim sim;
    // p = (w - d)^2 / (w + t)^2: a 50 um particle in a 100 um hole without wire gives 0.25, with
    // 20 um wire 2500 / 14400; a particle no smaller than the hole gives 0.
    EXPECT_DOUBLE_EQ(sim.pSieving(100, 50), 0.25);
    EXPECT_EQ(sim.pSieving(50, 100), 0.0);
    EXPECT_DOUBLE_EQ(sim.pSieving(100, 50, 0), 0.25);
    EXPECT_NEAR(sim.pSieving(100, 50, 20), 2500.0 / 14400.0, 1e-7);
    EXPECT_EQ(sim.pSieving(50, 100, 20), 0.0);
    EXPECT_EQ(sim.pSieving(100, 100, 20), 0.0);
    // A size-0 particle passes with the open-area share w^2 / (w + t)^2.
    EXPECT_NEAR(sim.pSieving(100, 0, 25), 10000.0 / 15625.0, 1e-7);

    // The expected number of encounters is 1 / p: 4 for p = 0.25, and infinite for p = 0.
    EXPECT_DOUBLE_EQ(sim.pSievingCount(100, 50), 4.0);
    EXPECT_EQ(sim.pSievingCount(50, 100), HUGE_VAL);
    EXPECT_EQ(sim.pSievingCount(100, 100), HUGE_VAL);
    EXPECT_DOUBLE_EQ(sim.pSievingCount(0.25), 4.0);
    EXPECT_EQ(sim.pSievingCount(0.0), HUGE_VAL);
}

TEST(PassageFormulas, IntermediateStepsAreSinglePrecision)
{
    const Sievesim sim;
    // 1 - 1/3 becomes 2/3 in single precision, and its square is rounded to single again:
    // 0.4444444776 where double steps give 0.4444444444.
    const float twoThirds = 2.0f / 3.0f;
    const double p = static_cast<float>(static_cast<double>(twoThirds) * twoThirds);
    EXPECT_EQ(sim.pSieving(3, 1), p);
    EXPECT_EQ(sim.pSievingCount(3, 1), 1.0 / p);
    // 2500 / 14400 as a single-precision quotient.
    EXPECT_EQ(sim.pSieving(100, 50, 20), static_cast<double>(2500.0f / 14400.0f));
    // 1.1 ^ 2.2 from single-precision inputs, rounded to single.
    const float u =
        static_cast<float>(std::pow(static_cast<double>(1.1f), static_cast<double>(2.2f)));
    EXPECT_EQ(sim.efficiencySievingDynamic(1.1, 2.2, 1.0), u / (u + 1.0));
    // q = (0.7 * 0.6) / (0.4 * 0.3) = 3.5; the exponent 0.7 and the power in single.
    const float v = static_cast<float>(std::pow(3.5, -static_cast<double>(0.7f)));
    EXPECT_EQ(sim.timeCostT2(2, 0.3, 0.6, 0.7), 2.0 * v);
}

TEST(PassageFormulas, EfficienciesAndTimeCost)
{
    const Sievesim sim;
    EXPECT_DOUBLE_EQ(sim.efficiencySieving(6, 2, 3), 1.0);
    EXPECT_DOUBLE_EQ(sim.efficiencySievingDynamic(2, 3, 8), 0.5); // 8 / (8 + 8)
    EXPECT_DOUBLE_EQ(sim.timeCostT2(2, 0.5, 0.2, 1), 8.0);        // 2 * 0.25^-1
    EXPECT_NEAR(sim.timeCostT2(1, 0.5, 0.2, 0.5), 2.0, 1e-6);     // 0.25^-0.5
}

TEST(PassRule, AnEncounterPassesWhenTheLevelIsAtMostP)
{
    // d = 50: p = 0.25 exactly, so level 25 passes and level 26 does not.
    EXPECT_TRUE(passesAtLevel(50, 25));
    EXPECT_FALSE(passesAtLevel(50, 26));
    // d = 90: p = 0.01 rounded to single lies just below the lowest level.
    EXPECT_FALSE(passesAtLevel(90, 1));
    // d = 89.99: p just above 0.01 passes at the lowest level.
    EXPECT_TRUE(passesAtLevel(89.99, 1));
    EXPECT_FALSE(passesAtLevel(89.99, 2));
    // d = 0.1: p = 0.998 passes at level 99 but not at the top level 100.
    EXPECT_TRUE(passesAtLevel(0.1, 99));
    EXPECT_FALSE(passesAtLevel(0.1, 100));
}

TEST(ClassSieving, NoHitsNoStep)
{
    Sievesim sim;
    const QVector<QPointF> distribution{{10, 1.0}, {20, 2.0}};
    // In the class form zero hits means zero steps, so there is no history, and fraction() falls
    // back to (1, 0).
    const SievesimSingleTask task = sim.sievingSingleUM(sieveOf({100}, 10), distribution, 0);
    EXPECT_EQ(task.stepCount, 0);
    EXPECT_TRUE(task.retainedFractions.isEmpty());
    EXPECT_TRUE(task.passedFractions.isEmpty());
    expectSameBits(task.remaining, distribution);
    expectSameBits(task.passed, {{10, 0.0}, {20, 0.0}});
    EXPECT_EQ(SievesimSeam::randomCount(sim), 0);
    EXPECT_EQ(task.fraction().x(), 1.0);
    EXPECT_EQ(task.fraction().y(), 0.0);
}

TEST(ClassSieving, CertainOutcomesAndSizeWeightedShares)
{
    Sievesim sim;
    // 1e-6 um through 100 um holes without wire: p = 1.0f, always passes.
    // 150 um: wider than every hole, never passes. 0 amount: takes no encounter.
    const QVector<QPointF> distribution{{1e-6, 1.0}, {150, 1.0}, {50, 0.0}};
    const SievesimSingleTask task =
        sim.sievingSingleUM(sieveOf({100, 100}, 0), distribution, 3, 0.5);

    EXPECT_EQ(task.stepCount, 3);
    EXPECT_DOUBLE_EQ(task.time, 1.5);
    EXPECT_EQ(task.timeStep, 0.5);
    EXPECT_EQ(task.mesh.holeCount(), 0);
    expectSameBits(task.remaining, {{1e-6, 0.0}, {150, 1.0}, {50, 0.0}});
    expectSameBits(task.passed, {{1e-6, 1.0}, {150, 0.0}, {50, 0.0}});
    // Step 1: both classes meet 50 holes; later the emptied class takes no encounter.
    EXPECT_EQ(SievesimSeam::randomCount(sim), 50 + 50 + 50 + 50);

    ASSERT_EQ(task.retainedFractions.size(), 3);
    ASSERT_EQ(task.passedFractions.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(task.retainedFractions.at(i), 150.0 / (150.0 + 1e-6));
        EXPECT_DOUBLE_EQ(task.passedFractions.at(i), 1e-6 / (150.0 + 1e-6));
    }
    EXPECT_DOUBLE_EQ(task.fraction().x(), 150.0 / (150.0 + 1e-6));
}

TEST(ClassSieving, AnAmountOfNaNIsNotZeroAndMeetsTheSieve)
{
    Sievesim sim;
    const SievesimSingleTask task =
        sim.sievingSingleUM(sieveOf({100}, 0), QVector<QPointF>{{1e-6, std::nan("")}}, 2);
    // 50 encounters in each of the two steps.
    EXPECT_EQ(SievesimSeam::randomCount(sim), 100);
    EXPECT_TRUE(std::isnan(task.remaining.at(0).y()));
    EXPECT_TRUE(std::isnan(task.passed.at(0).y()));
}

TEST(ClassSieving, HolesTakenInTurnAfterTheCallersCursorAcrossSteps)
{
    // Hole 0 lets a tiny particle through for sure, hole 1 (narrower than it) never.
    GranudistSquareMesh mesh = sieveOf({100, 1e-7}, 0);
    mesh.cursor = 0;
    Sievesim sim;
    SievesimSeam::trialCount(sim) = 3;
    // With three trials per step, the encounters continue from the cursor the caller set.
    const SievesimSingleTask task = sim.sievingSingleUM(mesh, QVector<QPointF>{{1e-6, 1.0}}, 2);
    // Step 1 meets holes 1, 0, 1 (one pass); step 2 goes on with 0, 1, 0 (two passes).
    const double afterFirst = 1.0 - 1.0 / 3.0;
    EXPECT_DOUBLE_EQ(task.remaining.at(0).y(), (1.0 - 2.0 / 3.0) * afterFirst);
    EXPECT_DOUBLE_EQ(task.passed.at(0).y(), 1.0 / 3.0 + 2.0 / 3.0 * afterFirst);
    // The run leaves the caller's cursor unchanged.
    EXPECT_EQ(mesh.cursor, 0);

    mesh.cursor = 1;
    const SievesimSingleTask shifted = sim.sievingSingleUM(mesh, QVector<QPointF>{{1e-6, 1.0}}, 1);
    // From cursor 1 the three encounters meet holes 0, 1, 0: two passes out of three.
    EXPECT_DOUBLE_EQ(shifted.passed.at(0).y(), 2.0 / 3.0);
}

TEST(ClassSieving, EqualsDrawingOnEveryEncounter)
{
    // Hole 6 has no wire (size 0 passes it for sure), hole 7 a width of NaN (passes nothing).
    GranudistSquareMesh mesh = sieveOf({80, 95, 100, 105, 120, 60, 100, std::nan("")}, 30);
    mesh.element(6).wire = 0;
    mesh.cursor = 9; // past the last hole: the first encounter meets hole 0
    const QVector<QPointF> distribution{{0, 1.0},  {10, 2.0},  {40, 0.0},  {70, 1.5},
                                        {90, 3.0}, {110, 1.0}, {130, 2.0}, {200, 4.0}};
    Sievesim fast;
    Sievesim plain;
    SievesimSingleTask actual;
    SievesimSingleTask expected;
    const long long second = inOneSecond([&] {
        // Starting 1000 below the counter limit lets the run's draws wrap the counter.
        SievesimSeam::randomCount(fast) = SievesimSeam::randomCount(plain) = 199999000;
        actual = fast.sievingSingleUM(mesh, distribution, 12);
        expected = plainClassSieving(plain, mesh, distribution, 12);
    });
    ASSERT_GE(second, 0);
    EXPECT_EQ(SievesimSeam::randomCount(fast), SievesimSeam::randomCount(plain));
    expectSameBits(actual.remaining, expected.remaining);
    expectSameBits(actual.passed, expected.passed);
    EXPECT_EQ(actual.retainedFractions, expected.retainedFractions);
    EXPECT_EQ(actual.passedFractions, expected.passedFractions);
    // Something passed and something stayed: the draws decided.
    EXPECT_GT(actual.passed.at(3).y(), 0.0);
    EXPECT_GT(actual.remaining.at(3).y(), 0.0);
}

TEST(ClassSieving, EmptySieveOrDistribution)
{
    Sievesim sim;
    const QVector<QPointF> distribution{{1e-6, 1.0}, {10, 2.0}};
    // An empty sieve passes nothing, so the amounts come back as given.
    const SievesimSingleTask closed = sim.sievingSingleUM(GranudistSquareMesh(), distribution, 2);
    expectSameBits(closed.remaining, distribution);
    expectSameBits(closed.passed, {{1e-6, 0.0}, {10, 0.0}});

    const SievesimSingleTask nothing =
        sim.sievingSingleUM(sieveOf({100}, 10), QVector<QPointF>(), 2);
    EXPECT_TRUE(nothing.remaining.isEmpty());
    EXPECT_TRUE(nothing.passed.isEmpty());
    ASSERT_EQ(nothing.retainedFractions.size(), 2);
    // With no classes each step's size-weighted shares are 0 / 0.
    EXPECT_TRUE(std::isnan(nothing.retainedFractions.at(1)));
    EXPECT_TRUE(std::isnan(nothing.passedFractions.at(1)));
}

TEST(ClassSieving, StackFeedsEachSieveWithWhatPassedTheOneAbove)
{
    Sievesim sim;
    const QVector<GranudistSquareMesh> stack{sieveOf({wideOpen}, 0), sieveOf({1}, 0),
                                             sieveOf({wideOpen}, 0)};
    // Each sieve gets what passed the one above: the 2 units pass the first sieve, none passes the
    // 1 um hole, so the third sieve gets zero.
    const QVector<SievesimSingleTask> tasks =
        sim.sievingMultiUM(stack, QVector<QPointF>{{10, 2.0}}, 1);
    ASSERT_EQ(tasks.size(), 3);
    EXPECT_EQ(tasks.at(0).passed.at(0).y(), 2.0);
    EXPECT_EQ(tasks.at(1).remaining.at(0).y(), 2.0);
    EXPECT_EQ(tasks.at(1).passed.at(0).y(), 0.0);
    EXPECT_EQ(tasks.at(2).remaining.at(0).y(), 0.0);
    EXPECT_EQ(tasks.at(2).passed.at(0).y(), 0.0);
    for (const SievesimSingleTask &task : tasks)
        EXPECT_EQ(task.stepCount, 1);

    // An empty stack gives no tasks.
    EXPECT_TRUE(sim.sievingMultiUM({}, QVector<QPointF>{{10, 2.0}}, 1).isEmpty());
}

TEST(ParticleSieving, NoHitsStillMakesOneStep)
{
    Sievesim sim;
    // Zero hits still gives the particle form one step; the histories hold a starting entry plus
    // one per step, hence two values, and the list comes back sorted.
    const SievesimSingleTask task = sim.sievingSingleUM(sieveOf({1}, 0), QVector<double>{5, 3}, 0);
    EXPECT_EQ(task.stepCount, 1);
    EXPECT_EQ(task.retainedFractions, (QVector<double>{1.0, 1.0}));
    EXPECT_EQ(task.passedFractions, (QVector<double>{0.0, 0.0}));
    EXPECT_EQ(task.remainingParticles, (QVector<double>{3, 5}));
    EXPECT_TRUE(task.remaining.isEmpty());
}

TEST(ParticleSieving, SortsAscendingWithNaNSizesLast)
{
    Sievesim sim;
    const SievesimSingleTask task =
        sim.sievingSingleUM(sieveOf({1}, 0), QVector<double>{3, std::nan(""), 1, 2}, 0);
    ASSERT_EQ(task.remainingParticles.size(), 4);
    EXPECT_EQ(task.remainingParticles.at(0), 1.0);
    EXPECT_EQ(task.remainingParticles.at(1), 2.0);
    EXPECT_EQ(task.remainingParticles.at(2), 3.0);
    EXPECT_TRUE(std::isnan(task.remainingParticles.at(3)));
}

TEST(ParticleSieving, ParticlesWiderThanEveryHoleStayForStepsPlusOne)
{
    Sievesim sim;
    // Mode 0 with value 2 turns 2 hits into 4, and the particle form runs 4 + 1 = 5 steps of 0.25,
    // so time is 1.25.
    sim.setFixMode(0, 2.0);
    const SievesimSingleTask task =
        sim.sievingSingleUM(sieveOf({50, 60}, 10), QVector<double>{90, 70, 80}, 2, 0.25);
    EXPECT_EQ(task.stepCount, 5);
    EXPECT_DOUBLE_EQ(task.time, 1.25);
    ASSERT_EQ(task.retainedFractions.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(task.retainedFractions.at(i), 1.0);
        EXPECT_EQ(task.passedFractions.at(i), 0.0);
    }
    EXPECT_EQ(task.remainingParticles, (QVector<double>{70, 80, 90}));
    EXPECT_TRUE(task.passedParticles.isEmpty());
    // Two holes: the two smallest particles meet the sieve in each step.
    EXPECT_EQ(SievesimSeam::randomCount(sim), 2 * 5);
}

TEST(ParticleSieving, AtMostOneParticlePerHoleAndStep)
{
    Sievesim sim;
    const QVector<double> particles(100, 2.0);
    // Ten holes meet ten of the equal particles per step, so the passed share grows by a tenth
    // each step.
    const SievesimSingleTask task =
        sim.sievingSingleUM(sieveOf(QVector<double>(10, wideOpen), 0), particles, 50);
    // Ten pass in each step; the run ends when none remains.
    EXPECT_EQ(task.stepCount, 10);
    EXPECT_EQ(task.passedParticles.size(), 100);
    EXPECT_TRUE(task.remainingParticles.isEmpty());
    ASSERT_EQ(task.passedFractions.size(), 11);
    for (int step = 1; step <= 10; ++step)
        EXPECT_NEAR(task.passedFractions.at(step), step / 10.0, 1e-12) << step;
    EXPECT_EQ(SievesimSeam::randomCount(sim), 100);
}

TEST(ParticleSieving, TheSmallestRemainingMeetTheSieve)
{
    Sievesim sim;
    const SievesimSingleTask task =
        sim.sievingSingleUM(sieveOf({wideOpen, wideOpen}, 0), QVector<double>{9, 4, 7, 1, 8}, 1);
    // Step 0 passes 1 and 4, step 1 passes 7 and 8; 9 never meets a hole.
    EXPECT_EQ(task.passedParticles, (QVector<double>{1, 4, 7, 8}));
    EXPECT_EQ(task.remainingParticles, (QVector<double>{9}));
    EXPECT_EQ(task.stepCount, 2);
    // Four encounters in all, two per step.
    EXPECT_EQ(SievesimSeam::randomCount(sim), 4);
}

TEST(ParticleSieving, SharesAreVolumeShares)
{
    // The first encounter meets hole 1 (closed), the second hole 0 (open).
    Sievesim sim;
    // The shares go by size cubed: 20^3 = 8000 and 10^3 = 1000, out of 9000.
    const SievesimSingleTask task =
        sim.sievingSingleUM(sieveOf({wideOpen, 1}, 0), QVector<double>{20, 10}, 0);
    EXPECT_EQ(task.passedParticles, (QVector<double>{20}));
    EXPECT_EQ(task.remainingParticles, (QVector<double>{10}));
    ASSERT_EQ(task.passedFractions.size(), 2);
    EXPECT_NEAR(task.passedFractions.at(1), 8000.0 / 9000.0, 1e-15);
    EXPECT_NEAR(task.retainedFractions.at(1), 1000.0 / 9000.0, 1e-15);
    EXPECT_NEAR(task.fraction().y(), 8.0 / 9.0, 1e-15);
}

TEST(ParticleSieving, EqualsDrawingOnEveryEncounter)
{
    // Hole 6 has no wire (size 0 passes it for sure), hole 7 a width of NaN (passes nothing).
    GranudistSquareMesh mesh = sieveOf({80, 95, 100, 105, 120, 60, 100, std::nan("")}, 30);
    mesh.element(6).wire = 0;
    QVector<double> particles;
    for (int i = 0; i < 40; ++i)
        particles.append(std::fmod(i * 37.0, 130.0));
    // Eight particles of size 0 meet all eight holes in the first step.
    particles.append(QVector<double>(7, 0.0));
    Sievesim fast;
    Sievesim plain;
    SievesimSingleTask actual;
    QVector<double> expectedRemaining;
    QVector<double> expectedPassed;
    const long long second = inOneSecond([&] {
        // Both counters are set inside the work, so a retry repeats the same seeds.
        SievesimSeam::randomCount(fast) = SievesimSeam::randomCount(plain) = 100;
        expectedPassed.clear();
        actual = fast.sievingSingleUM(mesh, particles, 8);
        expectedRemaining = plainParticleSieving(plain, mesh, particles, 8, &expectedPassed);
    });
    ASSERT_GE(second, 0);
    EXPECT_EQ(SievesimSeam::randomCount(fast), SievesimSeam::randomCount(plain));
    EXPECT_EQ(actual.remainingParticles, expectedRemaining);
    EXPECT_EQ(actual.passedParticles, expectedPassed);
    // Both lists must be non-empty, so the comparison covers passing as well as staying.
    EXPECT_FALSE(expectedPassed.isEmpty());
    EXPECT_FALSE(expectedRemaining.isEmpty());
}

TEST(ParticleSieving, EmptySievePassesNothing)
{
    Sievesim sim;
    const SievesimSingleTask task =
        sim.sievingSingleUM(GranudistSquareMesh(), QVector<double>{1, 2}, 3);
    // Three hits give 3 + 1 steps even without holes.
    EXPECT_EQ(task.stepCount, 4);
    EXPECT_EQ(task.remainingParticles, (QVector<double>{1, 2}));
    EXPECT_EQ(task.fraction().x(), 1.0);
    EXPECT_EQ(task.fraction().y(), 0.0);
}

TEST(ParticleSieving, EmptyListEndsAfterItsFirstStep)
{
    Sievesim sim;
    const SievesimSingleTask task = sim.sievingSingleUM(sieveOf({100}, 0), QVector<double>(), 3);
    // The empty list ends the loop after step 0, having drawn nothing.
    EXPECT_EQ(task.stepCount, 1);
    ASSERT_EQ(task.retainedFractions.size(), 2);
    ASSERT_EQ(task.passedFractions.size(), 2);
    // No volume at all: the shares are 0 / 0.
    EXPECT_TRUE(std::isnan(task.retainedFractions.at(1)));
    EXPECT_TRUE(std::isnan(task.passedFractions.at(1)));
    EXPECT_EQ(SievesimSeam::randomCount(sim), 0);
}

TEST(ParticleSieving, StackFeedsEachSieveWithWhatPassedTheOneAbove)
{
    Sievesim sim;
    // On the second sieve particle 1 meets the open hole 1 and particle 20 the closed hole 0.
    const QVector<GranudistSquareMesh> stack{sieveOf({wideOpen, wideOpen}, 0),
                                             sieveOf({5, wideOpen}, 0), sieveOf({1e-3}, 0)};
    const QVector<SievesimSingleTask> tasks = sim.sievingMultiUM(stack, QVector<double>{20, 1}, 0);
    ASSERT_EQ(tasks.size(), 3);
    // Both particles pass the first sieve and come out sorted, 1 then 20.
    EXPECT_EQ(tasks.at(0).passedParticles, (QVector<double>{1, 20}));
    EXPECT_EQ(tasks.at(1).passedParticles, (QVector<double>{1}));
    EXPECT_EQ(tasks.at(1).remainingParticles, (QVector<double>{20}));
    EXPECT_EQ(tasks.at(2).remainingParticles, (QVector<double>{1}));
    EXPECT_TRUE(tasks.at(2).passedParticles.isEmpty());

    // An empty stack gives no tasks in the particle form either.
    EXPECT_TRUE(sim.sievingMultiUM({}, QVector<double>{1}, 1).isEmpty());
}
