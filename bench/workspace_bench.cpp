/*
 * Times the cost of building the result workspace: the widget inside a fixed 1080 x 720 main
 * window, bound to a test framework's Runhub and shown once, with teardown kept out of the timing.
 * It runs in a temporary working folder and reports how many widgets one build adds.
 */
#include "upsdresultdialog.h"

#include "benchprogram.h"
#include "testframework.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// What the program does before its window appears: the workspace in its
// 1080 x 720 main window, bound to the framework, then shown once.
void BM_WorkspaceBuildBindAndShow(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    TestFramework framework;

    const int widgetsBefore = QApplication::allWidgets().size();
    int widgetsCreated = 0;
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->setFixedSize(1080, 720);
        auto *workspace = new UPSDResultDialog(window.get());
        window->setCentralWidget(workspace);
        workspace->bindRunhub(&framework.runhub);
        window->show();

        state.PauseTiming();
        // Counted while paused and before the window goes, against the widgets that were alive
        // before the loop.
        widgetsCreated = QApplication::allWidgets().size() - widgetsBefore;
        window.reset();
        BenchProgram::releaseConsoles();
        state.ResumeTiming();
    }
    state.counters["widgets"] = widgetsCreated;
    QDir::setCurrent(previous);
}
BENCHMARK(BM_WorkspaceBuildBindAndShow)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
