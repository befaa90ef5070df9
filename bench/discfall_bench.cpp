/*
 * Times SlideDownDeposition's arrange on four generated circle profiles at growing circle counts,
 * comparing the grid pile search with the full scan. The benchmarks are registered at run time in
 * a loop over profile kinds, so main calls registerAll before Initialize.
 */
#include "deposition_profiles.h"
#include "slide_down_deposition.h"

#include <benchmark/benchmark.h>

namespace {

using deposition_profiles::Kind;

void slideDown(benchmark::State &state, Kind kind, SlideDownDeposition::PileSearch search)
{
    // The profile is built once, outside the timed loop.
    const auto profile = deposition_profiles::make(kind, static_cast<int>(state.range(0)));
    SlideDownDeposition::Counters last;
    for (auto _ : state) {
        // A new deposition every round; the counters reported are those of the last round.
        SlideDownDeposition deposition(3.1415926, search);
        benchmark::DoNotOptimize(deposition.arrange(profile.circles, profile.zone));
        last = deposition.counters();
    }
    state.counters["restarts"] = static_cast<double>(last.restarts);
    state.counters["rollingSteps"] = static_cast<double>(last.rollingSteps);
    state.counters["pairTests"] = static_cast<double>(last.pairTests);
    state.counters["failed"] = static_cast<double>(last.failed);
    state.SetComplexityN(state.range(0));
}

void registerAll()
{
    using Search = SlideDownDeposition::PileSearch;
    for (const Kind kind :
         {Kind::RoomySquare, Kind::NarrowTall, Kind::EqualRadii, Kind::OverFilled}) {
        const std::string name = deposition_profiles::name(kind);
        benchmark::RegisterBenchmark(("SlideDownGrid/" + name).c_str(), slideDown, kind,
                                     Search::Grid)
            ->Arg(100)
            ->Arg(1000)
            ->Arg(10000)
            ->Unit(benchmark::kMillisecond);
        // The full scan is run only up to 1000 circles.
        benchmark::RegisterBenchmark(("SlideDownFullScan/" + name).c_str(), slideDown, kind,
                                     Search::FullScan)
            ->Arg(100)
            ->Arg(1000)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
