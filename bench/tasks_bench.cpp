#include "benchprogram.h"
#include "teshmainwindow.h"
#include "upsdresultdialog.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The program as its start-up leaves it with the example peaks and ranges, as if
// installed in t/bin of a folder of its own.
class Program
{
public:
    Program()
    {
        session = SizoriaSession::start(BenchProgram::exampleArguments(), tree.binFolder());
        workspace = session->window()->resultDialog();
        QCoreApplication::processEvents();
    }

    ~Program() { BenchProgram::release(session); }

    QString projectPath() const { return QDir::current().filePath(QStringLiteral("Project")); }

    UPSDResultDialog *workspace = nullptr;

private:
    const BenchProgram::Tree tree;
    std::unique_ptr<SizoriaSession> session;
};

// Single sieving with the page's default sieve and 1000 hits, click to filled chart.
void BM_SingleSievingTask(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        program.workspace->buttonTask(28);
        QCoreApplication::processEvents();
    }
    state.counters["points"] =
        static_cast<double>(program.workspace->splineChart(QStringLiteral("Single Sieving"))
                                ->points(QStringLiteral("Down"))
                                .size());
}
BENCHMARK(BM_SingleSievingTask)->Unit(benchmark::kMillisecond)->Iterations(5);

// The particle picture of the default range 0 to 100 um.
void BM_ParticlePictureTask(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        program.workspace->buttonTask(27);
        QCoreApplication::processEvents();
    }
    state.counters["particles"] = static_cast<double>(
        program.workspace->particle2DChart(QStringLiteral("Full Range Scale"))->particles().size());
}
BENCHMARK(BM_ParticlePictureTask)->Unit(benchmark::kMillisecond)->Iterations(5);

// The frequency curve of the start-up run, copied to the clipboard and the console.
void BM_CopyFrequencyCurve(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        program.workspace->buttonTask(201);
        QCoreApplication::processEvents();
    }
    state.counters["points"] =
        static_cast<double>(program.workspace->splineChart(QStringLiteral("PSD Frequency"))
                                ->points(QStringLiteral("Frequency"))
                                .size());
}
BENCHMARK(BM_CopyFrequencyCurve)->Unit(benchmark::kMillisecond)->Iterations(10);

// One picture of the bar chart into the project folder.
void BM_PictureExport(benchmark::State &state)
{
    Program program;
    QDir project(program.projectPath());
    for (auto _ : state) {
        program.workspace->buttonTask(100);
        state.PauseTiming();
        // Every save then takes the plain name again.
        project.removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PictureExport)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
