/*
 * Splits grid work into pieces and runs them on a shared worker pool, or else in order on the
 * calling thread. The thread count is a process-wide atomic set by setThreadCount(); 0 or below
 * restores QThread's ideal count, with at least 1 thread.
 */
#include "granudistparallel.h"

#include "vectorstate.h"
#include "workerpool.h"

#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

constexpr int piecesPerThread = 4;

std::atomic<int> chosenThreadCount{0};

} // namespace

int GranudistParallel::threadCount()
{
    const int chosen = chosenThreadCount.load(std::memory_order_relaxed);
    return chosen > 0 ? chosen : std::max(1, QThread::idealThreadCount());
}

void GranudistParallel::setThreadCount(int threads)
{
    chosenThreadCount.store(std::max(0, threads), std::memory_order_relaxed);
}

int GranudistParallel::pieceCount(qint64 work, qint64 smallestPiece)
{
    const int threads = threadCount();
    // Work below twice the smallest piece stays whole; 8 threads with work 10,000,000 and pieces
    // of 131072 give min(76, 32) = 32 pieces.
    if (threads < 2 || smallestPiece < 1 || work / 2 < smallestPiece)
        return 1;
    return static_cast<int>(std::min(work / smallestPiece, qint64{threads} * piecesPerThread));
}

void GranudistParallel::forEachPiece(int pieces, const std::function<void(int)> &work)
{
    clearUpperVectorState();
    const int threads = threadCount();
    if (pieces > 1 && threads > 1 && WorkerPool::shared().tryRun(pieces, threads, work))
        return;
    // Runs when the pool declines, or with one piece or one thread.
    for (int piece = 0; piece < pieces; ++piece)
        work(piece);
}
