#include "sizoriasession.h"
#include "teshmainwindow.h"
#include "upsdresultdialog.h"
#include "vconsolewindow.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QStringList exampleArguments{QStringLiteral("Sizoria"),
                                   QStringLiteral("-"),
                                   QStringLiteral("L384R"),
                                   QStringLiteral("1.2.1"),
                                   QStringLiteral("0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4"),
                                   QStringLiteral("0,2e-05,4e-05,6e-05,8e-05,0.0001")};

// A program tree t/bin + t/Project of its own; the working folder goes back
// when it is gone.
struct ProgramTree
{
    ProgramTree()
    {
        QDir(folder.path()).mkpath(QStringLiteral("t/bin"));
        QDir(folder.path()).mkpath(QStringLiteral("t/Project"));
    }
    ~ProgramTree() { QDir::setCurrent(previous); }

    QString binFolder() const { return folder.path() + QStringLiteral("/t/bin"); }

    QString previous = QDir::currentPath();
    QTemporaryDir folder;
};

// The program frees its console window when its event loop ends.
void releaseSession(std::unique_ptr<SizoriaSession> &session)
{
    session.reset();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<VConsoleWindow *>(window))
            delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Context, framework, window, binding, the first run of the example and the
// first show.
void BM_StartupWithExample(benchmark::State &state)
{
    const ProgramTree tree;
    for (auto _ : state) {
        auto session = SizoriaSession::start(exampleArguments, tree.binFolder());
        state.PauseTiming();
        releaseSession(session);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupWithExample)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void runRepeatedly(benchmark::State &state, const QString &peaks, const QString &boundaries)
{
    const ProgramTree tree;
    auto session = SizoriaSession::start(exampleArguments, tree.binFolder());
    session->window()->setPeaks(peaks);
    session->window()->setRanges(boundaries);
    for (auto _ : state)
        session->window()->resultDialog()->run();
    releaseSession(session);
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
