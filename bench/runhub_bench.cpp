/*
 * Measures what one run through the Runhub framework costs when the bound function does almost
 * nothing, and whether many runs leave threads or heap behind. Bench builds the context, hub and
 * run object around a Doubling function and a console in a temporary working folder, and tears
 * them down in reverse order. runOnce starts one run with x and reports the console's done flag.
 * Doubling answers the started signal by computing y = 2x between isBeforeRun and isAfterRun.
 */
#include "auth_set.h"
#include "runhub.h"
#include "runhubconsole.h"
#include "runhubfunction.h"
#include "runhubobject.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <malloc.h>

#include <memory>

namespace {

const QString task = QStringLiteral("Double");

// y = 2 x: the framework's own cost dominates.
class Doubling : public RunhubFunction
{
public:
    Doubling()
    {
        info.name = QStringLiteral("Doubling");
        info.type = QStringLiteral("calculation");
        info.inner_mode_nameList = QStringList{task};
        info.inner_mode_parameterList = {{{"g", "x", "float", "false", "", "", "x", "x", ""}}};
        info.output_results = {{"g", "y", "float", "false", "", "", "y", "y", ""}};
        taskName = task;
        // When isBeforeRun returns false the lambda leaves at once, so no result is set and
        // isAfterRun is not called.
        connect(this, &RunhubFunction::toStarted, this, [this] {
            if (!isBeforeRun())
                return;
            setResult(QStringLiteral("y"), 2.0 * findValue(QStringLiteral("x")));
            isAfterRun();
        });
    }

    AUTH_INF item() const { return info; }
};

// A context, a Runhub and one bound function in a temporary working folder.
class Bench
{
public:
    Bench()
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(folder.path());
        context = std::make_unique<AUTH_SET>(QStringLiteral("Sizoria"), QStringLiteral("1.2.1"),
                                             QStringLiteral("L384R"),
                                             QVector<AUTH_INF>{function.item()});
        hub = std::make_unique<Runhub>(context.get());
        object = std::make_unique<RunhubObject>(hub.get(), &function, &console);
    }
    // The three objects go in the reverse of their creation while the temporary folder is still
    // current. Only then is the old folder set back, and the member folder itself is removed after
    // that.
    ~Bench()
    {
        object.reset();
        hub.reset();
        context.reset();
        QDir::setCurrent(previous);
    }

    bool runOnce(double x)
    {
        object->start(VData{{QStringLiteral("Attribute/x"), x}});
        return console.done;
    }

private:
    QString previous;
    QTemporaryDir folder;
    Doubling function;
    RunhubConsole console;
    std::unique_ptr<AUTH_SET> context;
    std::unique_ptr<Runhub> hub;
    std::unique_ptr<RunhubObject> object;
};

// Counts the entries of /proc/self/task, one for each thread of the process, so it counts threads
// only on Linux.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_OneRun(benchmark::State &state)
{
    Bench bench;
    double x = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.runOnce(x += 1));
}
BENCHMARK(BM_OneRun)->Unit(benchmark::kMicrosecond)->Repetitions(9)->UseRealTime();

// Threads and heap after 10 000 runs; the heap should grow only by the run records.
void BM_TenThousandRuns(benchmark::State &state)
{
    const int runs = 10000;
    for (auto _ : state) {
        Bench bench;
        // The first run happens before the baseline is taken, so whatever it sets up once is
        // counted in neither figure.
        bench.runOnce(0);
        const int threadsBefore = threadCount();
        const size_t heapBefore = heapInUse();
        for (int i = 1; i <= runs; ++i)
            bench.runOnce(i);
        state.counters["threads_added"] = threadCount() - threadsBefore;
        // Both values become double before the subtraction, so a shrinking heap gives a negative
        // figure instead of a wrapped size_t: 4 990 000 after 5 000 000 gives -10 000 / 10 000 =
        // -1 byte a run.
        state.counters["heap_bytes_per_run"] =
            (static_cast<double>(heapInUse()) - static_cast<double>(heapBefore)) / runs;
    }
}
BENCHMARK(BM_TenThousandRuns)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
