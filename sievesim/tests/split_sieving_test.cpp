/*
 * Checks that sievingSingleUM gives bit-identical results whether GranudistParallel runs it on one
 * thread or splits it over several. Each case is sieved once with one thread, then once for each
 * count from threadCountsToCompare, all inside one call to inOneSecond. Every outcome is compared
 * field by field with the sequential one, including the random counter read back through
 * SievesimSeam. The cases cover generated meshes, classes that empty during a hit, the counter
 * wrapping at sievedraw::countLimit, meshes without holes or with NaN, and a run started from a
 * worker thread. TearDown puts the thread count back to 0 after each test.
 */
#include "granudistparallel.h"
#include "randomdraw.h"
#include "samebits.h"
#include "samesecond.h"
#include "sievedraw.h"
#include "sievesim.h"
#include "sievesimseam.h"
#include "testsieves.h"

#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

std::vector<int> threadCountsToCompare()
{
    // std::max keeps the last count at 1 or more; if it equals one of the first three, that count
    // simply runs twice.
    return {1, 2, 3, std::max(1, QThread::idealThreadCount())};
}

// One call to sievingSingleUM, plus the value the random counter starts from; name labels failures
// through SCOPED_TRACE.
struct SievingCase
{
    const char *name;
    GranudistSquareMesh mesh;
    QVector<QPointF> distribution;
    int hits;
    int startCount;
};

// The counter is kept beside the task, so a split run must also leave the counter where the
// sequential run left it.
struct Outcome
{
    SievesimSingleTask task;
    int randomCount;
};

Outcome sieve(const SievingCase &c)
{
    Sievesim sim;
    // Setting the counter through the seam before sieving makes every run of one case start from
    // the same counter value.
    SievesimSeam::randomCount(sim) = c.startCount;
    Outcome outcome{sim.sievingSingleUM(c.mesh, c.distribution, c.hits), 0};
    outcome.randomCount = SievesimSeam::randomCount(sim);
    return outcome;
}

void expectSameHistory(const QVector<double> &actual, const QVector<double> &expected)
{
    // An assertion rather than an expectation, so the loop never indexes past the end of the
    // shorter history.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(sameBits(actual.at(i), expected.at(i))) << "step " << i;
}

void expectSameOutcome(const Outcome &actual, const Outcome &expected)
{
    EXPECT_EQ(actual.randomCount, expected.randomCount);
    EXPECT_EQ(actual.task.stepCount, expected.task.stepCount);
    EXPECT_TRUE(sameBits(actual.task.time, expected.task.time));
    expectSameCurves(actual.task.remaining, expected.task.remaining);
    expectSameCurves(actual.task.passed, expected.task.passed);
    expectSameHistory(actual.task.retainedFractions, expected.task.retainedFractions);
    expectSameHistory(actual.task.passedFractions, expected.task.passedFractions);
}

// Random amounts on `count` classes from 0 to `largest` um, every `gap`-th class empty.
QVector<QPointF> randomClasses(Draw &draw, int count, double largest, int gap)
{
    QVector<QPointF> classes;
    for (int i = 0; i < count; ++i) {
        // Sizes run from 0 to just under largest: with count 3000 and largest 300, class i is i/10
        // um and the last one is 299.9.
        const double size = largest * i / count;
        // Class 0 and every gap-th class after it get amount 0; the rest draw an amount between 0
        // and 2.
        classes.append(QPointF(size, i % gap == 0 ? 0.0 : draw.uniform(0.0, 2.0)));
    }
    return classes;
}

// Classes that empty in their first hit (up to 31 um through wide-open holes) between
// classes that stay (wider ones pass at 99 of 100 levels) and closed ones.
QVector<QPointF> emptyingClasses(Draw &draw, int count)
{
    QVector<QPointF> classes;
    for (int i = 0; i < count; ++i) {
        // i % 3 picks the kind: with count 3000, i = 3 gives 0.031 um, i = 4 gives 44 um and i = 5
        // gives 2e9 um.
        const double size = i % 3 == 0 ? 31.0 * i / count : i % 3 == 1 ? 40.0 + i : 2e9;
        classes.append(QPointF(size, draw.uniform(0.1, 1.0)));
    }
    return classes;
}

class SplitSieving : public ::testing::Test
{
protected:
    void TearDown() override { GranudistParallel::setThreadCount(0); }

    // The sequential run and the split ones inside one wall-clock second, as every draw
    // reads the clock.
    void expectSplitEqualsSequential(const SievingCase &c)
    {
        SCOPED_TRACE(c.name);
        Outcome sequential;
        std::vector<Outcome> split;
        // split is cleared at the start of the lambda, so if it runs again it holds only that
        // run's outcomes.
        const long long second = inOneSecond([&] {
            split.clear();
            GranudistParallel::setThreadCount(1);
            sequential = sieve(c);
            for (int threads : threadCountsToCompare()) {
                GranudistParallel::setThreadCount(threads);
                split.push_back(sieve(c));
            }
        });
        ASSERT_GE(second, 0);
        // Same order as in the lambda, so counts[k] names the thread count behind split[k].
        const std::vector<int> counts = threadCountsToCompare();
        for (std::size_t k = 0; k < split.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << counts[k] << " threads");
            expectSameOutcome(split[k], sequential);
        }
    }
};

TEST_F(SplitSieving, GeneratedSieveAndRandomCurvesEqualTheSequentialRun)
{
    Draw draw(2212);
    Sievesim maker;
    const GranudistSquareMesh generated = maker.generateMeshUM(100.0, 10.0, 40.0, 1000);
    GranudistSquareMesh fewHoles = maker.generateMeshUM(60.0, 20.0, 10.0, 7);
    fewHoles.cursor = 5;
    // The starting counters are 0, a positive and a negative value; "few classes" sieves only 40
    // classes against the same mesh.
    const SievingCase cases[] = {
        {"one hit", generated, randomClasses(draw, 3000, 300.0, 7), 1, 0},
        {"several hits", generated, randomClasses(draw, 2000, 200.0, 3), 4, 12345},
        {"seven holes", fewHoles, randomClasses(draw, 1500, 120.0, 5), 3, -4000},
        {"few classes", generated, randomClasses(draw, 40, 200.0, 4), 3, 0},
    };
    for (const SievingCase &c : cases)
        expectSplitEqualsSequential(c);
}

TEST_F(SplitSieving, ClassesThatEmptyDuringAHitEqualTheSequentialRun)
{
    Draw draw(31);
    // Wires of 0 and 5; the wideOpen holes let the smallest third of the classes pass completely
    // in their first hit.
    const SievingCase cases[] = {
        {"wide open", sieveOf({wideOpen, wideOpen, wideOpen}, 0), emptyingClasses(draw, 3000), 3,
         0},
        {"wide and narrow", sieveOf({wideOpen, 150, wideOpen, 90, 120}, 5),
         emptyingClasses(draw, 2400), 4, 777},
    };
    for (const SievingCase &c : cases)
        expectSplitEqualsSequential(c);
}

// The counter passes its limit and starts over at its negative within a hit, in whichever
// piece that happens.
TEST_F(SplitSieving, CounterWrapInsideAHitEqualsTheSequentialRun)
{
    Draw draw(9);
    Sievesim maker;
    const GranudistSquareMesh generated = maker.generateMeshUM(100.0, 10.0, 40.0, 1000);
    const QVector<QPointF> classes = randomClasses(draw, 2500, 250.0, 6);
    // The counter starts 1, 37000 and 90001 below countLimit, so the wrap falls at a different
    // point of the two hits each time.
    for (int before : {1, 37000, 90001}) {
        const SievingCase c{"wrap", generated, classes, 2, sievedraw::countLimit - before};
        SCOPED_TRACE(before);
        expectSplitEqualsSequential(c);
    }
}

// A sieve without holes passes nothing and puts its cursor back to 0; a hole of NaN width
// passes nothing; an amount of NaN is not 0 and meets the sieve.
TEST_F(SplitSieving, SievesWithoutHolesAndNaNEqualTheSequentialRun)
{
    Draw draw(404);
    // A default mesh with no holes, but with its cursor set to 3.
    GranudistSquareMesh noHoles;
    noHoles.cursor = 3;
    // The third of the six holes has a NaN width; the cursor is set to 9.
    GranudistSquareMesh withNaN = sieveOf({80, 95, std::nan(""), 105, 120, 60}, 30);
    withNaN.cursor = 9;
    QVector<QPointF> withNaNAmounts = randomClasses(draw, 2000, 150.0, 9);
    // Every 97th class from index 5 on gets a NaN amount: 5, 102, 199 and so on.
    for (int i = 5; i < withNaNAmounts.size(); i += 97)
        withNaNAmounts[i].setY(std::numeric_limits<double>::quiet_NaN());
    const SievingCase cases[] = {
        {"no holes", noHoles, randomClasses(draw, 12000, 200.0, 5), 3, 50},
        {"NaN", withNaN, withNaNAmounts, 3, 0},
    };
    for (const SievingCase &c : cases)
        expectSplitEqualsSequential(c);
}

// The workspace sieves on a thread of its own in some paths.
TEST_F(SplitSieving, RunFromAWorkerThreadEqualsTheSequentialRun)
{
    Draw draw(77);
    Sievesim maker;
    const SievingCase c{"worker", maker.generateMeshUM(100.0, 10.0, 40.0, 500),
                        randomClasses(draw, 2500, 220.0, 4), 3, 100};
    Outcome sequential;
    Outcome split;
    bool finished = false;
    const long long second = inOneSecond([&] {
        GranudistParallel::setThreadCount(1);
        sequential = sieve(c);
        GranudistParallel::setThreadCount(0);
        // The lambda captures by reference; finished is false if the worker has not ended within
        // 60000 ms.
        std::unique_ptr<QThread> thread(QThread::create([&] { split = sieve(c); }));
        thread->start();
        finished = thread->wait(60000);
    });
    ASSERT_TRUE(finished);
    ASSERT_GE(second, 0);
    expectSameOutcome(split, sequential);
}

} // namespace
