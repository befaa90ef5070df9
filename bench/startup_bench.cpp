#include "benchprogram.h"
#include "teshmainwindow.h"
#include "upsdresultdialog.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

const QStringList exampleArguments = BenchProgram::exampleArguments();

// The page of the bar chart "PSD Sieving" in front, so that a run redraws its bars.
void showBarChartPage(UPSDResultDialog &workspace)
{
    auto *pages = workspace.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    auto *psdPages = workspace.findChild<QTabWidget *>(QStringLiteral("tabWidget_PSD"));
    pages->setCurrentWidget(psdPages->parentWidget());
    psdPages->setCurrentWidget(workspace.findChild<QWidget *>(QStringLiteral("tab_PSD_bar")));
    QCoreApplication::processEvents();
}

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

void runRepeatedly(benchmark::State &state, const QString &peaks, const QString &boundaries,
                   bool barChartShown = false)
{
    const BenchProgram::Tree tree;
    auto session = SizoriaSession::start(exampleArguments, tree.binFolder());
    session->window()->setPeaks(peaks);
    session->window()->setRanges(boundaries);
    if (barChartShown)
        showBarChartPage(*session->window()->resultDialog());
    for (auto _ : state) {
        session->window()->resultDialog()->run();
        // What the window then does for a user: lay out and repaint what changed.
        if (barChartShown)
            QCoreApplication::processEvents();
    }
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

// 60 000 boundaries of one value: 59 999 ranges with the same label; the second
// run has the bar chart on screen.
void BM_RunExampleWith60000EqualBoundaries(benchmark::State &state)
{
    QStringList boundaries;
    for (int i = 0; i < 60000; ++i)
        boundaries << QStringLiteral("5e-05");
    runRepeatedly(state, exampleArguments.at(4), boundaries.join(QLatin1Char(',')),
                  state.range(0) == 1);
}
BENCHMARK(BM_RunExampleWith60000EqualBoundaries)
    ->ArgName("barChartShown")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 60 000 boundaries 1/60 um apart from 0 to 1 mm.
void BM_RunExampleWith60000DistinctBoundaries(benchmark::State &state)
{
    QStringList boundaries;
    for (int i = 0; i < 60000; ++i)
        boundaries << QString::number(i * 1e-3 / 60000, 'g', 6);
    runRepeatedly(state, exampleArguments.at(4), boundaries.join(QLatin1Char(',')));
}
BENCHMARK(BM_RunExampleWith60000DistinctBoundaries)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
