#include "granudist.h"
#include "plainformulas.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float defaultPi = 3.1415925f;
constexpr float defaultPrecision = 5e-8f;
constexpr int defaultGridPoints = 20000;

QVector<QPair<QPointF, QPointF>> onePeak(int kind, double value, double shape)
{
    return {qMakePair(QPointF(1.0, kind), QPointF(value, shape))};
}

void setGridCounters(benchmark::State &state, int peaksTimesPoints)
{
    state.counters["grid_points"] = benchmark::Counter(
        static_cast<double>(peaksTimesPoints) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_RunRosinRammler(benchmark::State &state)
{
    Granudist g(onePeak(0, 1e-4, 5.0));
    for (auto _ : state) {
        g.run();
        benchmark::DoNotOptimize(g.x_f().constData());
    }
    setGridCounters(state, defaultGridPoints);
}
BENCHMARK(BM_RunRosinRammler)->Unit(benchmark::kMillisecond);

// The workspace makes a new calculator for every calculation, so the curves are fresh
// allocations there.
void BM_RunRosinRammlerNewObject(benchmark::State &state)
{
    for (auto _ : state) {
        Granudist g(onePeak(0, 1e-4, 5.0));
        g.run();
        benchmark::DoNotOptimize(g.x_f().constData());
    }
    setGridCounters(state, defaultGridPoints);
}
BENCHMARK(BM_RunRosinRammlerNewObject)->Unit(benchmark::kMillisecond);

void BM_RunNormal(benchmark::State &state)
{
    Granudist g(onePeak(1, 1e-4, 1e-5));
    for (auto _ : state) {
        g.run();
        benchmark::DoNotOptimize(g.x_f().constData());
    }
    setGridCounters(state, defaultGridPoints);
    // the plain form's exponentials: 1000 per cumulative value plus one per density value
    state.counters["plain_exp"] = benchmark::Counter(
        1001.0 * defaultGridPoints * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunNormal)->Unit(benchmark::kMillisecond);

void BM_RunNormalPlainForm(benchmark::State &state)
{
    const auto peaks = onePeak(1, 1e-4, 1e-5);
    for (auto _ : state) {
        const plain::Curves curves = plain::grid(peaks, 0.0f, 1e-3f, defaultPrecision, defaultPi);
        benchmark::DoNotOptimize(curves.frequency.constData());
    }
    setGridCounters(state, defaultGridPoints);
    state.counters["plain_exp"] = benchmark::Counter(
        1001.0 * defaultGridPoints * state.iterations(), benchmark::Counter::kIsRate);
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
    d.append(VPeak(1.0, 0, 1e-4f, 5.0));
    for (auto _ : state) {
        const QVector<double> sizes = Granudist::particleDiameterGroup(d, 1000);
        benchmark::DoNotOptimize(sizes.constData());
    }
    state.counters["diameters"] =
        benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParticleDiameterGroup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
