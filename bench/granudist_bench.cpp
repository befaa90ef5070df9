/*
 * Times Granudist's distribution runs, area lookups, numeric frequency and diameter groups, and
 * compares them with plain:: formula versions and with GranudistParallel's thread split. Most
 * benchmarks work on the default 20000-point grid and report grid points per second. The thread
 * count is a process-wide setting: runPeak sets it before the run and resets it to 0 afterwards,
 * so later benchmarks follow the machine.
 */
#include "granudist.h"
#include "granudistparallel.h"
#include "plainformulas.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

constexpr float defaultPi = 3.1415925f;
constexpr float defaultPrecision = 5e-8f;
constexpr int defaultGridPoints = 20000;

QVector<QPair<QPointF, QPointF>> onePeak(int kind, double value, double shape)
{
    // One peak that holds the whole fraction: the first point gives the fraction and kind, the
    // second the value and shape.
    return {qMakePair(QPointF(1.0, kind), QPointF(value, shape))};
}

void setGridCounters(benchmark::State &state, int peaksTimesPoints)
{
    // As a rate this is divided by the elapsed time, giving grid points per second.
    state.counters["grid_points"] = benchmark::Counter(
        static_cast<double>(peaksTimesPoints) * state.iterations(), benchmark::Counter::kIsRate);
}

// Runs one peak on the default grid with the given thread count; 0 follows the machine.
void runPeak(benchmark::State &state, int kind, double value, double shape, int threads)
{
    GranudistParallel::setThreadCount(threads);
    Granudist g(onePeak(kind, value, shape));
    for (auto _ : state) {
        g.run();
        benchmark::DoNotOptimize(g.x_f().constData());
    }
    // Read back before the reset, so the counter shows the count actually in use.
    state.counters["threads"] = GranudistParallel::threadCount();
    GranudistParallel::setThreadCount(0);
    setGridCounters(state, defaultGridPoints);
}

void BM_RunRosinRammler(benchmark::State &state)
{
    runPeak(state, 0, 1e-4, 5.0, 0);
}
BENCHMARK(BM_RunRosinRammler)->Unit(benchmark::kMillisecond);

// The workspace makes a new calculator for every calculation, so the curves are fresh
// allocations there.
void BM_RunRosinRammlerNewObject(benchmark::State &state)
{
    for (auto _ : state) {
        // Built inside the loop, so the allocation of the curves is timed.
        Granudist g(onePeak(0, 1e-4, 5.0));
        g.run();
        benchmark::DoNotOptimize(g.x_f().constData());
    }
    setGridCounters(state, defaultGridPoints);
}
BENCHMARK(BM_RunRosinRammlerNewObject)->Unit(benchmark::kMillisecond);

// the plain form's exponentials: 1000 per cumulative value plus one per density value
void setPlainExponentialCounter(benchmark::State &state)
{
    state.counters["plain_exp"] = benchmark::Counter(
        1001.0 * defaultGridPoints * state.iterations(), benchmark::Counter::kIsRate);
}

// Split over the machine's threads.
void BM_RunNormal(benchmark::State &state)
{
    runPeak(state, 1, 1e-4, 1e-5, 0);
    setPlainExponentialCounter(state);
}
// Real time is used because the work runs on several threads, which the calling thread's CPU time
// alone would not capture.
BENCHMARK(BM_RunNormal)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same run on the calling thread alone.
void BM_RunNormalSequential(benchmark::State &state)
{
    runPeak(state, 1, 1e-4, 1e-5, 1);
    setPlainExponentialCounter(state);
}
BENCHMARK(BM_RunNormalSequential)->Unit(benchmark::kMillisecond);

void BM_RunNormalPlainForm(benchmark::State &state)
{
    const auto peaks = onePeak(1, 1e-4, 1e-5);
    for (auto _ : state) {
        // Covers sizes from 0 to 1e-3 with the default precision and pi.
        const plain::Curves curves = plain::grid(peaks, 0.0f, 1e-3f, defaultPrecision, defaultPi);
        benchmark::DoNotOptimize(curves.frequency.constData());
    }
    setGridCounters(state, defaultGridPoints);
    setPlainExponentialCounter(state);
}
BENCHMARK(BM_RunNormalPlainForm)->Unit(benchmark::kMillisecond);

Granudist computedDefault()
{
    Granudist g;
    g.run();
    return g;
}

void BM_SurfaceArea(benchmark::State &state)
{
    const Granudist g = computedDefault();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.ab_Sm(0.0, 1e-3));
    // Counts 500 lookups per ab_Sm call.
    state.counters["lookups"] =
        benchmark::Counter(500.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SurfaceArea)->Unit(benchmark::kMicrosecond);

void BM_SurfaceAreaPlainForm(benchmark::State &state)
{
    const Granudist g = computedDefault();
    for (auto _ : state)
        benchmark::DoNotOptimize(plain::surfaceArea(g, 0.0, 1e-3, 6.0, 1000.0f, defaultPrecision));
    state.counters["lookups"] =
        benchmark::Counter(500.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SurfaceAreaPlainForm)->Unit(benchmark::kMicrosecond);

void BM_GenerateNumericFrequency(benchmark::State &state)
{
    const Granudist g = computedDefault();
    for (auto _ : state) {
        const QVector<QPointF> numeric = g.generateNumericFrequency();
        benchmark::DoNotOptimize(numeric.constData());
    }
    setGridCounters(state, defaultGridPoints);
}
BENCHMARK(BM_GenerateNumericFrequency)->Unit(benchmark::kMicrosecond);

void BM_ParticleDiameterGroup(benchmark::State &state)
{
    VPeakDistribution d;
    // The same peak as BM_RunRosinRammler: kind 0, size 1e-4, shape 5.
    d.append(VPeak(1.0, 0, 1e-4f, 5.0));
    for (auto _ : state) {
        const QVector<double> sizes = Granudist::particleDiameterGroup(d, 1000);
        benchmark::DoNotOptimize(sizes.constData());
    }
    state.counters["diameters"] =
        benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParticleDiameterGroup)->Unit(benchmark::kMillisecond);

// What a split costs beyond its work: handing out the pieces and joining them, once per
// sieving hit.
void BM_EmptySplit(benchmark::State &state)
{
    // Four pieces per thread, so 8 threads give 32 pieces.
    const int pieces = GranudistParallel::threadCount() * 4;
    std::atomic<int> done{0};
    for (auto _ : state)
        GranudistParallel::forEachPiece(pieces, [&](int) { done.fetch_add(1); });
    benchmark::DoNotOptimize(done.load());
    state.counters["threads"] = GranudistParallel::threadCount();
}
BENCHMARK(BM_EmptySplit)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
