#ifndef WORKERPOOL_H
#define WORKERPOOL_H

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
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
    // Shared with the workers that look at it, so that one coming late finds the pieces all
    // handed out instead of another job's. `work` is called only for a piece not yet done,
    // while its caller still waits.
    struct Job
    {
        Job(const std::function<void(int)> &work, int pieces, int seats);
        void takePieces();

        const std::function<void(int)> &work;
        const int pieces;
        std::atomic<int> nextPiece{0};
        std::atomic<int> piecesDone{0};
        std::atomic<int> seatsLeft;
    };

    // Gives the pool back to the next caller however a job ends.
    struct Release
    {
        std::atomic<bool> &taken;
        ~Release() { taken.store(false, std::memory_order_release); }
    };

    WorkerPool() = default;

    int startWorkers(int wanted);
    void serve();
    bool awaitJob(unsigned seen);

    std::atomic<bool> taken{false};
    std::vector<std::thread> workers;
    // Read and replaced through the atomic shared_ptr functions only.
    std::shared_ptr<Job> current;
    std::atomic<unsigned> jobNumber{0};

    std::mutex sleepMutex;
    std::condition_variable jobPosted;
    std::atomic<int> sleepers{0};
    std::atomic<bool> stopping{false};
};

#endif
