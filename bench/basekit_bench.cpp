/*
 * Times VIniSettings loading, saving and lookup at 1000 and 10000 keys, AUTH_INF loading of long
 * belong lists, and one curve transform. Every file goes into a temporary folder that main creates
 * before the benchmarks run. freshPath names each file with a rising counter, so no two benchmarks
 * share a file. Writing or copying source files happens before the loop or while timing is paused.
 */
#include "auth_inf.h"
#include "basekititemparametertransform.h"
#include "vinisettings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Set by main for the whole run; freshPath must not be called before that.
QTemporaryDir *scratch = nullptr;
// Only ever grows, so every path (f1.ini, f2.ini, and so on) is new within a run.
int fileCounter = 0;

QString freshPath()
{
    return scratch->filePath(QStringLiteral("f%1.ini").arg(++fileCounter));
}

VData settingsList(int keys)
{
    VData list;
    list.reserve(keys);
    // The keys spread over 50 groups: key 123 goes to Group23/key123 with the value "45.51" (123 ×
    // 0.37).
    for (int i = 0; i < keys; ++i)
        list.append(VDataItem(QStringLiteral("Group%1/key%2").arg(i % 50).arg(i),
                              QString::number(i * 0.37, 'g', 6)));
    return list;
}

QString writtenFile(int keys)
{
    const QString path = freshPath();
    // Builds the list in memory and writes it to disk, giving the load benchmarks a file to read.
    VIniSettings(settingsList(keys)).saveLocal(path);
    return path;
}

// QSettings keeps a parsed file cached until it changes, so repeated loads
// of one file measure the mirror; loads of fresh copies include the parse.
void BM_LoadCached(benchmark::State &state)
{
    const QString path = writtenFile(int(state.range(0)));
    for (auto _ : state) {
        VIniSettings s(path);
        benchmark::DoNotOptimize(s);
    }
    state.counters["keys"] = double(state.range(0));
}

void BM_LoadFresh(benchmark::State &state)
{
    const QString source = writtenFile(int(state.range(0)));
    for (auto _ : state) {
        // The copy runs with timing paused, so each timed load reads a file that QSettings has not
        // yet cached.
        state.PauseTiming();
        const QString path = freshPath();
        QFile::copy(source, path);
        state.ResumeTiming();
        VIniSettings s(path);
        benchmark::DoNotOptimize(s);
    }
    state.counters["keys"] = double(state.range(0));
}

void BM_SaveNewFile(benchmark::State &state)
{
    const VIniSettings s(settingsList(int(state.range(0))));
    for (auto _ : state) {
        // Naming the path is left out of the timing; every save writes a file that did not exist
        // before.
        state.PauseTiming();
        const QString path = freshPath();
        state.ResumeTiming();
        s.saveLocal(path);
    }
    state.counters["keys"] = double(state.range(0));
}

void BM_SaveMergeChanged(benchmark::State &state)
{
    const int keys = int(state.range(0));
    const QString path = writtenFile(keys);
    VIniSettings s(path);
    int round = 0;
    for (auto _ : state) {
        // A new value each round, so every save has a changed key to write.
        s.setValue(QStringLiteral("Group0/key0"), ++round);
        s.saveLocal();
    }
    state.counters["keys"] = double(keys);
}

void BM_ValueLastKey(benchmark::State &state)
{
    const int keys = int(state.range(0));
    const VIniSettings s(settingsList(keys));
    // Uses the same formula as settingsList to name its last entry; 10000 keys give
    // "Group49/key9999".
    const QString last = QStringLiteral("Group%1/key%2").arg((keys - 1) % 50).arg(keys - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.value(last));
    state.counters["keys"] = double(keys);
}

// An item file of n parameters over 4n inner modes whose belong lists hold 300 names each,
// one of them a mode: the file grows with n, a search of each belong list per mode with n^2.
QString hostileItemFile(int parameters)
{
    // Four modes per parameter, so 250 parameters give 1000 modes.
    const int modes = 4 * parameters;
    QByteArray text = "[Attribute]\n";
    for (int p = 0; p < parameters; ++p)
        text += "p" + QByteArray::number(p) + "=\n";
    text += "[BasekitItem]\ninner_mode_count=" + QByteArray::number(modes) + "\ninner_mode_nameList=";
    for (int m = 0; m < modes; ++m)
        text += (m ? ", m" : "m") + QByteArray::number(m);
    text += "\n[Belong]\n";
    for (int p = 0; p < parameters; ++p) {
        // Each belong line starts with its own mode, followed by the 299 fillers x1 to x299.
        text += "p" + QByteArray::number(p) + "=m" + QByteArray::number(p);
        for (int k = 1; k < 300; ++k)
            text += ", x" + QByteArray::number(k);
        text += "\n";
    }
    const QString path = freshPath();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

void BM_ItemLoadLongBelongLists(benchmark::State &state)
{
    const QString path = hostileItemFile(int(state.range(0)));
    for (auto _ : state) {
        AUTH_INF item;
        item.load_ini(path);
        benchmark::DoNotOptimize(item);
    }
    // Reports the file size, which grows in step with the parameter count.
    state.counters["bytes"] = double(QFile(path).size());
}

void BM_From2DpointsCurve(benchmark::State &state)
{
    QVector<QPointF> curve;
    // 20000 points with x from 0 to about 1e-3; y falls exponentially from 12345 to about 1671.
    for (int i = 0; i < 20000; ++i)
        curve.append(QPointF(i * 5e-8, std::exp(-i * 1e-4) * 1.2345e4));
    const BasekitItemParameterTransform transform;
    for (auto _ : state)
        benchmark::DoNotOptimize(transform.from_2Dpoints(curve));
    // Items processed counts curve points, so the result reads as points per second.
    state.SetItemsProcessed(state.iterations() * curve.size());
}

} // namespace

BENCHMARK(BM_LoadCached)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNewFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMergeChanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueLastKey)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemLoadLongBelongLists)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_From2DpointsCurve)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Exists for the whole run, and its destruction removes every file the benchmarks wrote.
    QTemporaryDir dir;
    scratch = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
