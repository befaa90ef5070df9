/*
 * Times AUTH_SET's default parameter list, default result list and current mode list on synthetic
 * catalogues of 1, 10 and 50 exclusive groups, plus PRODUCT_INF's logical processor count.
 * catalogue builds AUTH_INF items directly in memory, so no item files are read. main moves the
 * working folder to a temporary one before any set is built and moves it back afterwards.
 */
#include "auth_set.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

// groups exclusive groups of 4 items with 3 inner modes of 6 parameters and 4 results each.
QVector<AUTH_INF> catalogue(int groups)
{
    // Holds four items per group, so 50 groups give 200 items and 600 modes.
    QVector<AUTH_INF> items;
    for (int g = 0; g < groups; ++g) {
        for (int i = 0; i < 4; ++i) {
            AUTH_INF item;
            item.name = QStringLiteral("item%1_%2").arg(g).arg(i);
            item.group = QStringLiteral("G%1").arg(g);
            item.group_tr = item.group + QStringLiteral("t");
            item.exclusive_group = true;
            item.inner_mode_count = 3;
            // One empty description per mode, matching the mode count of 3.
            item.inner_mode_description = QStringList{QString(), QString(), QString()};
            // Cleared so that each list ends up with exactly the three names appended below.
            item.inner_mode_nameList.clear();
            item.inner_mode_nameList_tr.clear();
            for (int m = 0; m < 3; ++m) {
                // "m1_2" is item 1, mode 2; the same names repeat in every group.
                const QString mode = QStringLiteral("m%1_%2").arg(i).arg(m);
                item.inner_mode_nameList.append(mode);
                item.inner_mode_nameList_tr.append(mode + QStringLiteral("t"));
                QVector<QStringList> forms;
                for (int p = 0; p < 6; ++p) {
                    // Parameter names cycle through p0 to p8, so modes share names: item 1, mode 2
                    // gets p3 to p8.
                    const QString name = QStringLiteral("p%1").arg((p + m + i) % 9);
                    // A nine-string sets form with group "geo", object name "float", not multi,
                    // unit "m" in both slots and symbol "s".
                    forms.append({QStringLiteral("geo"), name, QStringLiteral("float"),
                                  QStringLiteral("false"), QStringLiteral("m"), QStringLiteral("m"),
                                  QStringLiteral("s"), name, QString()});
                }
                item.inner_mode_parameterList.append(forms);
            }
            for (int r = 0; r < 4; ++r) {
                // Result names cycle through r0 to r5; item 3 gets r3, r4, r5 and r0.
                const QString name = QStringLiteral("r%1").arg((r + i) % 6);
                item.output_results.append({QStringLiteral("out"), name, QStringLiteral("float"),
                                            QStringLiteral("false"), QStringLiteral("m"),
                                            QStringLiteral("m"), QString(), name, QString()});
            }
            items.append(item);
        }
    }
    return items;
}

void BM_cpu_logic_count(benchmark::State &state)
{
    const PRODUCT_INF identity;
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = identity.cpu_logic_count());
    state.counters["processors"] = count;
}
BENCHMARK(BM_cpu_logic_count)->Unit(benchmark::kMicrosecond);

void BM_defaultParameterList(benchmark::State &state)
{
    const AUTH_SET set(PRODUCT_INF(), catalogue(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(set.defaultParameterList());
    // Reports how many modes the set returns for this catalogue.
    state.counters["modes"] = static_cast<double>(set.currentModeList().size());
}
BENCHMARK(BM_defaultParameterList)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_defaultResultList(benchmark::State &state)
{
    const AUTH_SET set(PRODUCT_INF(), catalogue(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(set.defaultResultList());
}
BENCHMARK(BM_defaultResultList)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_currentModeList(benchmark::State &state)
{
    const AUTH_SET set(PRODUCT_INF(), catalogue(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(set.currentModeList());
}
BENCHMARK(BM_currentModeList)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The constructors read the configuration below the current folder.
    QTemporaryDir folder;
    // Kept so the process returns to the folder it started in before the temporary folder is
    // removed.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    QDir::setCurrent(previous);
    return 0;
}
