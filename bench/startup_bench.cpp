#include "benchprogram.h"
#include "teshmainwindow.h"
#include "upsdresultdialog.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

const QStringList exampleArguments = BenchProgram::exampleArguments();

// Context, framework, window, binding, the first run of the example and the
// first show.
void BM_StartupWithExample(benchmark::State &state)
{
    const BenchProgram::Tree tree;
    for (auto _ : state) {
        auto session = SizoriaSession::start(exampleArguments, tree.binFolder());
        state.PauseTiming();
        BenchProgram::release(session);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupWithExample)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void runRepeatedly(benchmark::State &state, const QString &peaks, const QString &boundaries)
{
    const BenchProgram::Tree tree;
    auto session = SizoriaSession::start(exampleArguments, tree.binFolder());
    session->window()->setPeaks(peaks);
    session->window()->setRanges(boundaries);
    for (auto _ : state)
        session->window()->resultDialog()->run();
    BenchProgram::release(session);
}

void BM_RunExample(benchmark::State &state)
{
    runRepeatedly(state, exampleArguments.at(4), exampleArguments.at(5));
}
BENCHMARK(BM_RunExample)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RunOneNormalPeak(benchmark::State &state)
{
    runRepeatedly(state, QStringLiteral("1,1,1e-4,1e-05"), exampleArguments.at(5));
}
BENCHMARK(BM_RunOneNormalPeak)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 1000 ranges of 1 um from 0 to 1 mm.
void BM_RunExampleWith1000Ranges(benchmark::State &state)
{
    QStringList boundaries;
    for (int i = 0; i <= 1000; ++i)
        boundaries << QString::number(i * 1e-6, 'g', 6);
    runRepeatedly(state, exampleArguments.at(4), boundaries.join(QLatin1Char(',')));
}
BENCHMARK(BM_RunExampleWith1000Ranges)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
