#include "upsdresultdialog.h"

#include "auth_set.h"
#include "granudist.h"
#include "runhub.h"
#include "vconsolewindow.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The program's window with the example peaks, in a working folder of its own.
class Program
{
public:
    Program()
    {
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        AUTH_INF item;
        item.name = QStringLiteral("Sizoria");
        item.group = QStringLiteral("operation");
        context = std::make_unique<AUTH_SET>(QStringLiteral("Sizoria"), QStringLiteral("1.2.1"),
                                             QStringLiteral("L384R"), QVector<AUTH_INF>{item});
        runhub = std::make_unique<Runhub>(context.get());
        window = std::make_unique<QMainWindow>();
        window->setFixedSize(1080, 720);
        workspace = new UPSDResultDialog(window.get());
        window->setCentralWidget(workspace);
        workspace->bindRunhub(runhub.get());
        workspace->peakParametersEdit()->setPlainText(
            QStringLiteral("0.7,0,3.5e-05,2.2\n0.3,2,8e-05,0.4"));
        workspace->buttonTask(300);
        window->show();
        QCoreApplication::processEvents();
    }

    ~Program()
    {
        window.reset();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<VConsoleWindow *>(top))
                delete top;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previousFolder);
    }

    QString projectPath() const { return QDir(folder.path()).filePath(QStringLiteral("Project")); }

    UPSDResultDialog *workspace = nullptr;

private:
    QTemporaryDir folder;
    QString previousFolder;
    std::unique_ptr<AUTH_SET> context;
    std::unique_ptr<Runhub> runhub;
    std::unique_ptr<QMainWindow> window;
};

// Single sieving with the page's default sieve and 1000 hits, click to filled chart.
void BM_SingleSievingTask(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        program.workspace->buttonTask(28);
        QCoreApplication::processEvents();
    }
    state.counters["points"] = static_cast<double>(
        program.workspace->splineChart(QStringLiteral("Single Sieving"))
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

// The whole frequency curve of the distribution on its chart, copied to the
// clipboard and the console.
void BM_CopyFrequencyCurve(benchmark::State &state)
{
    Program program;
    Granudist calculator;
    calculator.acquire(program.workspace->standardPSDStructure());
    calculator.run();
    QVector<QPointF> curve = calculator.x_f();
    for (QPointF &point : curve)
        point.setX(point.x() * 1000000.0);
    program.workspace->splineChart(QStringLiteral("PSD Frequency"))
        ->acquireData(QStringLiteral("Frequency"), curve);
    for (auto _ : state) {
        program.workspace->buttonTask(201);
        QCoreApplication::processEvents();
    }
    state.counters["points"] = curve.size();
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

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
