#include "sizoriasession.h"
#include "teshmainwindow.h"
#include "upsdresultdialog.h"
#include "vconsolewindow.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The program as its start-up leaves it with the example peaks and ranges, as if
// installed in t/bin of a folder of its own.
class Program
{
public:
    Program()
        : previousFolder(QDir::currentPath())
    {
        QDir(tree.path()).mkpath(QStringLiteral("t/bin"));
        QDir(tree.path()).mkpath(QStringLiteral("t/Project"));
        session = SizoriaSession::start({QStringLiteral("Sizoria"), QStringLiteral("-"),
                                         QStringLiteral("L384R"), QStringLiteral("1.2.1"),
                                         QStringLiteral("0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4"),
                                         QStringLiteral("0,2e-05,4e-05,6e-05,8e-05,0.0001")},
                                        QDir(tree.path()).filePath(QStringLiteral("t/bin")));
        workspace = session->window()->resultDialog();
        QCoreApplication::processEvents();
    }

    ~Program()
    {
        session.reset();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<VConsoleWindow *>(top))
                delete top;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previousFolder);
    }

    QString projectPath() const { return QDir::current().filePath(QStringLiteral("Project")); }

    UPSDResultDialog *workspace = nullptr;

private:
    QTemporaryDir tree;
    QString previousFolder;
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
