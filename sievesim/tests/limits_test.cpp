#include "sievesim.h"
#include "sievesimseam.h"
#include "testsieves.h"
#include "warningrecorder.h"

#include <gtest/gtest.h>

#include <climits>

// Requests past the limits come back empty before any work: no draw, no step, no hole, so
// none of these cases allocates more than a few bytes.

namespace {

GranudistSquareMesh tenHoles()
{
    return sieveOf(QVector<double>(10, 100.0), 20.0);
}

void expectEmptyTask(const SievesimSingleTask &task)
{
    EXPECT_EQ(task.stepCount, 0);
    EXPECT_EQ(task.time, 0.0);
    EXPECT_TRUE(task.retainedFractions.isEmpty());
    EXPECT_TRUE(task.passedFractions.isEmpty());
    EXPECT_TRUE(task.remaining.isEmpty());
    EXPECT_TRUE(task.passed.isEmpty());
    EXPECT_TRUE(task.remainingParticles.isEmpty());
    EXPECT_TRUE(task.passedParticles.isEmpty());
}

} // namespace

TEST(SievingLimit, StepCountsAboveTheLimitGiveAnEmptyTaskAtOnce)
{
    struct Case
    {
        int mode;
        double value;
        int hits;
    };
    // The plain count past the limit, INT_MAX hits, and 1000 hits that the factor 1e6 makes
    // 1e9 steps.
    const Case cases[] = {{0, 1.0, Sievesim::maxSievingSteps + 1},
                          {0, 1.0, INT_MAX},
                          {0, 1e6, 1000},
                          {1, 3.0, 1000}};
    const QVector<QPointF> distribution{{50.0, 1.0}, {150.0, 2.0}};
    for (const Case &c : cases) {
        Sievesim sim;
        sim.setFixMode(c.mode, c.value);
        WarningRecorder recorder;
        expectEmptyTask(sim.sievingSingleUM(tenHoles(), QVector<QPointF>{}, c.hits));
        expectEmptyTask(sim.sievingSingleUM(tenHoles(), distribution, c.hits, 0.5));
        expectEmptyTask(sim.sievingSingleUM(tenHoles(), QVector<double>{40.0, 200.0}, c.hits));
        const QVector<SievesimSingleTask> stack =
            sim.sievingMultiUM({tenHoles(), tenHoles()}, distribution, c.hits);
        ASSERT_EQ(stack.size(), 2);
        expectEmptyTask(stack.at(1));
        EXPECT_EQ(SievesimSeam::randomCount(sim), 0);
        EXPECT_EQ(recorder.warnings().size(), 5) << c.hits;
    }
}

TEST(SievingLimit, TheLimitItselfIsStillSieved)
{
    // A particle list that empties in its first step makes the run at the limit cheap.
    Sievesim sim;
    WarningRecorder recorder;
    const SievesimSingleTask task =
        sim.sievingSingleUM(tenHoles(), QVector<double>{}, Sievesim::maxSievingSteps);
    EXPECT_EQ(task.stepCount, 1);
    EXPECT_EQ(task.retainedFractions.size(), 2);
    EXPECT_TRUE(recorder.warnings().isEmpty());
}

TEST(MeshLimit, HoleCountsAboveTheLimitGiveNoHolesAtOnce)
{
    for (int count : {Sievesim::maxMeshHoles + 1, 60000000, INT_MAX}) {
        Sievesim sim;
        WarningRecorder recorder;
        const GranudistSquareMesh mesh = sim.generateMeshUM(100.0, 10.0, 20.0, count);
        EXPECT_EQ(mesh.holeCount(), 0) << count;
        EXPECT_EQ(SievesimSeam::randomCount(sim), 0);
        EXPECT_EQ(recorder.warnings().size(), 1);
    }
}

TEST(MeshLimit, AreasBeyondTheReachOfTheLimitGiveNoHolesAtOnce)
{
    struct Case
    {
        double mean;
        double spread;
        double wire;
        double area;
    };
    // Without spread every cell is (0.5 * 20 + 100)^2 = 12100 um^2, so the limit of holes
    // covers at most maxMeshHoles * 12100; cells of size 0 cover nothing at all.
    const double reach = Sievesim::maxMeshHoles * 12100.0;
    const Case cases[] = {{100.0, 10.0, 20.0, 1e30},
                          {100.0, 0.0, 20.0, reach * (1 + 1e-9)},
                          {0.0, 0.0, 0.0, 100.0}};
    for (const Case &c : cases) {
        Sievesim sim;
        WarningRecorder recorder;
        const GranudistSquareMesh mesh = sim.generateMeshUM(c.mean, c.spread, c.wire, c.area);
        EXPECT_EQ(mesh.holeCount(), 0) << c.area;
        EXPECT_EQ(SievesimSeam::randomCount(sim), 0);
        EXPECT_EQ(recorder.warnings().size(), 1);
    }
}
