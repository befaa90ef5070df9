#include "granudist.h"
#include "granudistparallel.h"
#include "sievesim.h"
#include "sievesimseam.h"

#include <benchmark/benchmark.h>

namespace {

// The workspace's default distribution as a curve in micrometres: Rosin-Rammler,
// median 100 um, shape 5; values outside 0..500 um set to 0.
QVector<QPointF> defaultCurveUM()
{
    Granudist calculator;
    calculator.run();
    QVector<QPointF> curve = calculator.x_f();
    for (QPointF &point : curve) {
        point.setX(point.x() * 1000000.0);
        if (point.x() < 0 || point.x() > 500)
            point.setY(0.0);
    }
    return curve;
}

void BM_RandomDraw(benchmark::State &state)
{
    Sievesim sim;
    for (auto _ : state)
        benchmark::DoNotOptimize(sim.random_diameter(0.0, 1.0));
    state.counters["draws/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomDraw);

void BM_GenerateMesh(benchmark::State &state)
{
    Sievesim sim;
    for (auto _ : state)
        benchmark::DoNotOptimize(sim.generateMeshUM(100.0, 10.0, 40.0, 1000));
    state.counters["holes"] = 1000;
}
BENCHMARK(BM_GenerateMesh)->Unit(benchmark::kMillisecond);

// The workspace's single sieving with the given thread count; 0 follows the machine.
void sieveDefault(benchmark::State &state, int threads)
{
    GranudistParallel::setThreadCount(threads);
    const int hits = static_cast<int>(state.range(0));
    const QVector<QPointF> curve = defaultCurveUM();
    Sievesim sim;
    const GranudistSquareMesh mesh = sim.generateMeshUM(100.0, 10.0, 40.0, 1000);
    int classes = 0;
    for (const QPointF &point : curve) {
        if (point.y() != 0)
            ++classes;
    }
    double encounters = 0;
    for (auto _ : state) {
        const int before = SievesimSeam::randomCount(sim);
        benchmark::DoNotOptimize(sim.sievingSingleUM(mesh, curve, hits));
        // The counter starts over from -2e8 past 2e8; one run stays below 4e8 encounters.
        double counted = static_cast<double>(SievesimSeam::randomCount(sim)) - before;
        if (counted < 0)
            counted += 4e8;
        encounters += counted;
    }
    state.counters["threads"] = GranudistParallel::threadCount();
    GranudistParallel::setThreadCount(0);
    state.counters["classes"] = classes;
    state.counters["encounters"] =
        benchmark::Counter(encounters, benchmark::Counter::kAvgIterations);
    state.counters["encounters/s"] = benchmark::Counter(encounters, benchmark::Counter::kIsRate);
}

// The classes of each hit split over the machine's threads.
void BM_DefaultSingleSieving(benchmark::State &state)
{
    sieveDefault(state, 0);
}
BENCHMARK(BM_DefaultSingleSieving)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same on the calling thread alone.
void BM_DefaultSingleSievingSequential(benchmark::State &state)
{
    sieveDefault(state, 1);
}
BENCHMARK(BM_DefaultSingleSievingSequential)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
