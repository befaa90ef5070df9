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
    void takePieces();

    std::atomic<bool> taken{false};
    std::mutex mutex;
    std::condition_variable jobPosted;
    std::condition_variable helpersDone;
    std::vector<std::thread> workers;
    bool stopping = false;

    // The job being served; written under the mutex before any helper joins it.
    const std::function<void(int)> *work = nullptr;
    int pieceCount = 0;
    std::atomic<int> nextPiece{0};
    unsigned jobNumber = 0;
    int seatsLeft = 0;
    int helpersAtWork = 0;
};

#endif
