#ifndef WORKERPOOL_H
#define WORKERPOOL_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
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
    // More pieces than this run on the calling thread.
    static constexpr int maxPieces = (1 << 20) - 1;

    static WorkerPool &shared();

    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;
    ~WorkerPool();

    // Runs work(p) once for every p in [0, pieces) on the caller and at most threads - 1
    // workers, and returns when all pieces are done; false, running nothing, when the pool
    // serves another job or the pieces are too many. `work` must not throw.
    bool tryRun(int pieces, int threads, const std::function<void(int)> &work);

private:
    // Gives the pool back to the next caller however a job ends.
    struct Release
    {
        std::atomic<bool> &taken;
        ~Release() { taken.store(false, std::memory_order_release); }
    };

    WorkerPool() = default;

    int startWorkers(int wanted);
    void serve();
    bool awaitJob(std::uint32_t seen);
    void takePieces();

    std::atomic<bool> taken{false};
    std::vector<std::thread> workers;

    // The job's number, its piece count and its next piece in one word: a piece is claimed
    // by advancing the word, which only succeeds while that job still has the piece, so a
    // worker that comes late never takes a piece of the next job for one of this job's.
    std::atomic<std::uint64_t> ticket{0};
    // Set before the ticket publishes a job and read only by holders of its pieces, while
    // the caller still waits for them.
    std::atomic<const std::function<void(int)> *> work{nullptr};
    std::atomic<int> piecesDone{0};
    std::atomic<int> seatsLeft{0};

    std::mutex sleepMutex;
    std::condition_variable jobPosted;
    std::atomic<int> sleepers{0};
    std::atomic<bool> stopping{false};
};

#endif
