// Cost of converting unit texts to SI, and its growth with expression length and nesting.
#include "dimscale.h"

#include <benchmark/benchmark.h>

namespace {

void typicalUnit(benchmark::State &state, const char *unit)
{
    const Dimscale d;
    const QString text = QString::fromUtf8(unit);
    for (auto _ : state)
        benchmark::DoNotOptimize(d.toSI(text));
    // An inverted rate of iterations is the time per call, which Google Benchmark reports in
    // seconds.
    state.counters["ns_per_call"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Times the converter's construction alone, apart from any conversion.
void construction(benchmark::State &state)
{
    for (auto _ : state) {
        Dimscale d;
        benchmark::DoNotOptimize(d);
    }
}

void convert(benchmark::State &state, const QString &text)
{
    const Dimscale d;
    for (auto _ : state)
        benchmark::DoNotOptimize(d.toSI(text));
    // Together with Complexity() at registration, this lets the library fit how the time grows
    // with n.
    state.SetComplexityN(state.range(0));
    state.counters["chars"] = double(text.size());
}

// n terms joined by operators: "mm*g/cm3*s^-1/..."
void lengthGrowth(benchmark::State &state)
{
    const QString terms[] = {QStringLiteral("mm"), QStringLiteral("g"), QStringLiteral("cm3"),
                             QStringLiteral("s^-1")};
    QString text;
    for (int i = 0; i < state.range(0); ++i) {
        // Every third join is "/": n = 5 gives "mm*g*cm3/s^-1*mm".
        if (i > 0)
            text += (i % 3 == 0) ? QStringLiteral("/") : QStringLiteral("*");
        text += terms[i % 4];
    }
    convert(state, text);
}

// n bracket pairs around one unit: "((((um))))"
void nestingGrowth(benchmark::State &state)
{
    const int n = int(state.range(0));
    // n = 3 gives "(((um)))".
    convert(state, QString(n, '(') + QStringLiteral("um") + QString(n, ')'));
}

// n nested groups that each add a term: "(((um*s)*s)*s)"
void nestedProductGrowth(benchmark::State &state)
{
    const int n = int(state.range(0));
    // n = 2 gives "((um*s)*s)".
    convert(state, QString(n, '(') + QStringLiteral("um") + QStringLiteral("*s)").repeated(n));
}

// n groups side by side: "(um)(um)(um)"
void groupSequenceGrowth(benchmark::State &state)
{
    // n = 3 gives "(um)(um)(um)".
    convert(state, QStringLiteral("(um)").repeated(int(state.range(0))));
}

} // namespace

BENCHMARK_CAPTURE(typicalUnit, um, "um");
BENCHMARK_CAPTURE(typicalUnit, m2_per_g, "m2/g");
BENCHMARK_CAPTURE(typicalUnit, g_per_cm3, "g/cm3");
BENCHMARK_CAPTURE(typicalUnit, mm_per_min, "mm/min");
BENCHMARK_CAPTURE(typicalUnit, rpm, "rpm");
BENCHMARK_CAPTURE(typicalUnit, kinetic, "(kg*(m/s)^2)/s");
BENCHMARK(construction);
BENCHMARK(lengthGrowth)->RangeMultiplier(10)->Range(10, 10000)->Complexity();
BENCHMARK(nestingGrowth)->RangeMultiplier(10)->Range(10, 10000)->Complexity();
BENCHMARK(nestedProductGrowth)->RangeMultiplier(10)->Range(10, 10000)->Complexity();
BENCHMARK(groupSequenceGrowth)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

BENCHMARK_MAIN();
