#ifndef WORKERPOOL_H
#define WORKERPOOL_H

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that serve one job at a time, taking its pieces together with the caller
// (internal to the library). A caller that finds the pool taken, as every call made from
// inside a job does, is told so at once: nobody waits for a job that waits for them.
// Jobs that follow each other closely (the hits of a sieving run) find the workers still
// awake: a worker looks out for the next job for a short while before it sleeps.
class WorkerPool
{
public:
    static WorkerPool &shared();

    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;
    ~WorkerPool();

    // Runs work(p) once for every p in [0, pieces) on the caller and at most threads - 1
    // workers, and returns when all pieces are done; false, running nothing, when the pool
    // serves another job. `work` must not throw.
    bool tryRun(int pieces, int threads, const std::function<void(int)> &work);

private:
    WorkerPool() = default;

    void serve();
    bool awaitJob(unsigned seen);
    void join();
    void takePieces();

    std::atomic<bool> taken{false};
    std::vector<std::thread> workers;

    // The job: written by the caller while `open` is false, read by helpers that saw it true.
    const std::function<void(int)> *work = nullptr;
    int pieceCount = 0;
    std::atomic<int> nextPiece{0};
    std::atomic<int> seatsLeft{0};
    std::atomic<bool> open{false};
    // Helpers between looking at a job and leaving it; the caller returns only at 0.
    std::atomic<int> helpersInside{0};
    std::atomic<unsigned> jobNumber{0};

    std::mutex sleepMutex;
    std::condition_variable jobPosted;
    std::atomic<int> sleepers{0};
    std::atomic<bool> stopping{false};
};

#endif
