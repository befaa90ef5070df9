#include "granudist.h"
#include "granudistparallel.h"
#include "randomdraw.h"
#include "samebits.h"
#include "testcurves.h"

#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

std::vector<int> threadCountsToCompare()
{
    return {1, 2, 3, std::max(1, QThread::idealThreadCount())};
}

// Every test leaves the thread count to the machine again.
class GranudistParallelTest : public ::testing::Test
{
protected:
    void TearDown() override { GranudistParallel::setThreadCount(0); }
};

// Which thread ran each piece, and how often each piece ran.
class PieceLog
{
public:
    explicit PieceLog(int pieces)
        : runs(static_cast<std::size_t>(pieces))
        , threads(static_cast<std::size_t>(pieces))
    {}

    void note(int piece)
    {
        const std::size_t at = static_cast<std::size_t>(piece);
        if (runs.at(at).fetch_add(1) == 0)
            threads[at] = std::this_thread::get_id();
    }

    bool eachRanOnce() const
    {
        for (const auto &count : runs) {
            if (count.load() != 1)
                return false;
        }
        return true;
    }

    std::set<std::thread::id> threadsUsed() const
    {
        return std::set<std::thread::id>(threads.begin(), threads.end());
    }

private:
    std::vector<std::atomic<int>> runs;
    std::vector<std::thread::id> threads;
};

TEST_F(GranudistParallelTest, ThreadCountFollowsTheMachineUnlessChosen)
{
    EXPECT_EQ(GranudistParallel::threadCount(), std::max(1, QThread::idealThreadCount()));
    GranudistParallel::setThreadCount(3);
    EXPECT_EQ(GranudistParallel::threadCount(), 3);
    GranudistParallel::setThreadCount(-2);
    EXPECT_EQ(GranudistParallel::threadCount(), std::max(1, QThread::idealThreadCount()));
}

TEST_F(GranudistParallelTest, PiecesFollowTheWorkUpToFourPerThread)
{
    const struct
    {
        int threads;
        qint64 work;
        qint64 smallest;
        int pieces;
    } cases[] = {
        {1, 1000000, 10, 1},         // one thread
        {4, 0, 10, 1},               // no work
        {4, 19, 10, 1},              // below two pieces' worth
        {4, 20, 10, 2},              // two pieces' worth
        {4, 35, 10, 3},              // whole pieces only
        {4, 1000000, 10, 16},        // four per thread
        {3, 1000000, 10, 12},        // four per thread
        {4, 1000000, 0, 1},          // no smallest piece
        {4, 1000000, -5, 1},         // no smallest piece
        {8, qint64{1} << 60, 1, 32}, // work beyond the int range
    };
    for (const auto &c : cases) {
        GranudistParallel::setThreadCount(c.threads);
        EXPECT_EQ(GranudistParallel::pieceCount(c.work, c.smallest), c.pieces)
            << c.threads << " threads, work " << c.work << ", smallest " << c.smallest;
    }
}

TEST_F(GranudistParallelTest, EveryPieceRunsOnceOnAtMostTheChosenThreads)
{
    for (int threads : threadCountsToCompare()) {
        GranudistParallel::setThreadCount(threads);
        for (int pieces : {0, 1, 2, 7, 64, 1 << 20}) {
            PieceLog log(pieces);
            GranudistParallel::forEachPiece(pieces, [&](int piece) { log.note(piece); });
            EXPECT_TRUE(log.eachRanOnce()) << threads << " threads, " << pieces << " pieces";
            EXPECT_LE(static_cast<int>(log.threadsUsed().size()), threads);
            if (threads == 1 || pieces == 1) {
                EXPECT_EQ(log.threadsUsed(),
                          pieces == 0 ? std::set<std::thread::id>{}
                                      : std::set<std::thread::id>{std::this_thread::get_id()});
            }
        }
    }
}

// A split made inside a piece finds the workers busy with its own caller's split and runs
// on the thread of that piece.
TEST_F(GranudistParallelTest, ASplitInsideAPieceRunsOnThatPiecesThread)
{
    GranudistParallel::setThreadCount(4);
    std::atomic<int> foreignThreads{0};
    std::atomic<int> innerRuns{0};
    GranudistParallel::forEachPiece(16, [&](int) {
        const std::thread::id outer = std::this_thread::get_id();
        GranudistParallel::forEachPiece(8, [&](int) {
            innerRuns.fetch_add(1);
            if (std::this_thread::get_id() != outer)
                foreignThreads.fetch_add(1);
        });
    });
    EXPECT_EQ(innerRuns.load(), 16 * 8);
    EXPECT_EQ(foreignThreads.load(), 0);
}

// Several threads split at once, as the workspace's sieving thread may beside the GUI
// thread: each split completes with every piece once, whoever holds the workers.
TEST_F(GranudistParallelTest, SplitsFromSeveralThreadsAtOnceAllComplete)
{
    GranudistParallel::setThreadCount(std::max(2, QThread::idealThreadCount()));
    constexpr int callers = 6;
    constexpr int rounds = 200;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int k = 0; k < callers; ++k) {
        threads.emplace_back([&failures, k] {
            for (int round = 0; round < rounds; ++round) {
                const int pieces = 1 + (round * 7 + k) % 23;
                PieceLog log(pieces);
                GranudistParallel::forEachPiece(pieces, [&](int piece) { log.note(piece); });
                if (!log.eachRanOnce())
                    failures.fetch_add(1);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
}

struct GridCase
{
    QVector<QPair<QPointF, QPointF>> peaks;
    float precision;
    float rangeMin;
    float rangeMax;
};

// Mixtures of every kind; grids from a few points (shorter than one piece) up to many
// pieces, kept shorter where a normal peak makes each point cost 1000 exponentials.
GridCase randomGridCase(Draw &draw)
{
    GridCase c;
    const int cheapKinds[] = {0, 2, 3};
    const int peaks = 1 + draw.below(3);
    // Half of the mixtures hold a normal peak: those split on short grids already.
    const bool normal = draw.below(2) == 0;
    const int normalAt = normal ? draw.below(peaks) : -1;
    for (int p = 0; p < peaks; ++p) {
        const int kind = p == normalAt ? 1 : normal ? draw.below(4) : cheapKinds[draw.below(3)];
        const double value = draw.logUniform(1e-6, 8e-4);
        const double shape = kind == 1   ? draw.logUniform(1e-8, 3e-4)
                             : kind == 2 ? draw.uniform(0.05, 2.0)
                             : kind == 3 ? draw.uniform(0.0, 5.0)
                                         : draw.logUniform(0.3, 400.0);
        c.peaks.append(pairOf(draw.uniform(0.0, 1.0), kind, value, shape));
    }
    c.rangeMin = draw.below(3) == 0 ? static_cast<float>(draw.uniform(0.0, 4e-4)) : 0.0f;
    c.rangeMax = static_cast<float>(draw.uniform(6e-4, 2e-3));
    const double points = normal ? draw.logUniform(2.0, 5000.0) : draw.logUniform(2.0, 4e5);
    c.precision = static_cast<float>((c.rangeMax - c.rangeMin) / points);
    return c;
}

Granudist runOn(const GridCase &c)
{
    Granudist g(c.peaks);
    g.setPrecision(c.precision);
    g.setRange(c.rangeMin, c.rangeMax);
    g.run();
    return g;
}

TEST_F(GranudistParallelTest, SplitGridsEqualTheSequentialRunBitForBit)
{
    Draw draw(20261222);
    for (int k = 0; k < 60; ++k) {
        const GridCase c = randomGridCase(draw);
        GranudistParallel::setThreadCount(1);
        const Granudist sequential = runOn(c);
        for (int threads : threadCountsToCompare()) {
            GranudistParallel::setThreadCount(threads);
            const Granudist split = runOn(c);
            SCOPED_TRACE(::testing::Message() << "case " << k << ", " << threads << " threads, "
                                              << sequential.x_f().size() << " points");
            expectSameCurves(split.x_f(), sequential.x_f());
            expectSameCurves(split.x_F(), sequential.x_F());
        }
    }
}

// The default grid with one normal peak is the case the split is for.
TEST_F(GranudistParallelTest, NormalPeakOnTheDefaultGridEqualsTheSequentialRun)
{
    const GridCase c{{pairOf(1.0, 1, 1e-4, 1e-5)}, 5e-8f, 0.0f, 1e-3f};
    GranudistParallel::setThreadCount(1);
    const Granudist sequential = runOn(c);
    for (int threads : threadCountsToCompare()) {
        GranudistParallel::setThreadCount(threads);
        SCOPED_TRACE(threads);
        const Granudist split = runOn(c);
        expectSameCurves(split.x_f(), sequential.x_f());
        expectSameCurves(split.x_F(), sequential.x_F());
    }
}

// The workspace runs some calculations on a thread of its own.
TEST_F(GranudistParallelTest, RunFromAWorkerThreadEqualsTheSequentialRun)
{
    const GridCase c{{pairOf(0.4, 1, 2e-4, 3e-5), pairOf(0.6, 0, 1e-4, 5.0)}, 5e-7f, 0.0f, 1e-3f};
    GranudistParallel::setThreadCount(1);
    const Granudist sequential = runOn(c);
    GranudistParallel::setThreadCount(0);
    Granudist split;
    std::unique_ptr<QThread> thread(QThread::create([&] { split = runOn(c); }));
    thread->start();
    ASSERT_TRUE(thread->wait(60000));
    expectSameCurves(split.x_f(), sequential.x_f());
    expectSameCurves(split.x_F(), sequential.x_F());
}

} // namespace
