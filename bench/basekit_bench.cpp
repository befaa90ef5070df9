#include "basekititemparametertransform.h"
#include "vinisettings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

QTemporaryDir *scratch = nullptr;
int fileCounter = 0;

QString freshPath()
{
    return scratch->filePath(QStringLiteral("f%1.ini").arg(++fileCounter));
}

VData settingsList(int keys)
{
    VData list;
    list.reserve(keys);
    for (int i = 0; i < keys; ++i)
        list.append(VDataItem(QStringLiteral("Group%1/key%2").arg(i % 50).arg(i),
                              QString::number(i * 0.37, 'g', 6)));
    return list;
}

QString writtenFile(int keys)
{
    const QString path = freshPath();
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
        s.setValue(QStringLiteral("Group0/key0"), ++round);
        s.saveLocal();
    }
    state.counters["keys"] = double(keys);
}

void BM_ValueLastKey(benchmark::State &state)
{
    const int keys = int(state.range(0));
    const VIniSettings s(settingsList(keys));
    const QString last = QStringLiteral("Group%1/key%2").arg((keys - 1) % 50).arg(keys - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(s.value(last));
    state.counters["keys"] = double(keys);
}

void BM_From2DpointsCurve(benchmark::State &state)
{
    QVector<QPointF> curve;
    for (int i = 0; i < 20000; ++i)
        curve.append(QPointF(i * 5e-8, std::exp(-i * 1e-4) * 1.2345e4));
    const BasekitItemParameterTransform transform;
    for (auto _ : state)
        benchmark::DoNotOptimize(transform.from_2Dpoints(curve));
    state.SetItemsProcessed(state.iterations() * curve.size());
}

} // namespace

BENCHMARK(BM_LoadCached)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNewFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMergeChanged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueLastKey)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_From2DpointsCurve)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    scratch = &dir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
