#include "workerpool.h"

#include <algorithm>

WorkerPool &WorkerPool::shared()
{
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    jobPosted.notify_all();
    for (std::thread &worker : workers)
        worker.join();
}

bool WorkerPool::tryRun(int pieces, int threads, const std::function<void(int)> &job)
{
    bool expected = false;
    if (!taken.compare_exchange_strong(expected, true, std::memory_order_acquire))
        return false;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const int helpers = std::max(0, std::min(threads, pieces) - 1);
        while (static_cast<int>(workers.size()) < helpers)
            workers.emplace_back(&WorkerPool::serve, this);
        work = &job;
        pieceCount = pieces;
        nextPiece.store(0, std::memory_order_relaxed);
        ++jobNumber;
        seatsLeft = helpers;
    }
    jobPosted.notify_all();
    takePieces();
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Workers that wake from now on find no seat; the ones at work finish their pieces.
        seatsLeft = 0;
        helpersDone.wait(lock, [this] { return helpersAtWork == 0; });
        work = nullptr;
    }
    taken.store(false, std::memory_order_release);
    return true;
}

void WorkerPool::serve()
{
    unsigned lastJob = 0;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        jobPosted.wait(lock,
                       [&] { return stopping || (seatsLeft > 0 && jobNumber != lastJob); });
        if (stopping)
            return;
        lastJob = jobNumber;
        --seatsLeft;
        ++helpersAtWork;
        lock.unlock();
        takePieces();
        lock.lock();
        if (--helpersAtWork == 0)
            helpersDone.notify_one();
    }
}

void WorkerPool::takePieces()
{
    for (int piece = nextPiece.fetch_add(1, std::memory_order_relaxed); piece < pieceCount;
         piece = nextPiece.fetch_add(1, std::memory_order_relaxed))
        (*work)(piece);
}
