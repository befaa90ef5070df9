#include "workerpool.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace {

// How long a worker looks out for the next job before it sleeps: longer than the pause
// between two hits of a sieving run, short enough to give a loaded machine its cores back.
constexpr std::chrono::microseconds lookout{200};

} // namespace

WorkerPool::Job::Job(const std::function<void(int)> &work, int pieces, int seats)
    : work(work)
    , pieces(pieces)
    , seatsLeft(seats)
{}

void WorkerPool::Job::takePieces()
{
    for (int piece = nextPiece.fetch_add(1); piece < pieces; piece = nextPiece.fetch_add(1)) {
        work(piece);
        piecesDone.fetch_add(1);
    }
}

WorkerPool &WorkerPool::shared()
{
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard<std::mutex> lock(sleepMutex);
        stopping.store(true);
    }
    jobPosted.notify_all();
    for (std::thread &worker : workers)
        worker.join();
}

bool WorkerPool::tryRun(int pieces, int threads, const std::function<void(int)> &work)
{
    bool expected = false;
    if (!taken.compare_exchange_strong(expected, true, std::memory_order_acquire))
        return false;
    const Release release{taken};
    const int helpers = startWorkers(std::max(0, std::min(threads, pieces) - 1));
    const auto job = std::make_shared<Job>(work, pieces, helpers);
    std::atomic_store(&current, job);
    jobNumber.fetch_add(1);
    if (sleepers.load() > 0) {
        const std::lock_guard<std::mutex> lock(sleepMutex);
        jobPosted.notify_all();
    }
    job->takePieces();
    // Only pieces that other threads still hold are waited for.
    while (job->piecesDone.load() < pieces)
        std::this_thread::yield();
    std::atomic_store(&current, std::shared_ptr<Job>());
    return true;
}

// Grows the pool to `wanted` workers where the system lets it; gives the workers there are.
int WorkerPool::startWorkers(int wanted)
{
    try {
        while (static_cast<int>(workers.size()) < wanted)
            workers.emplace_back(&WorkerPool::serve, this);
    } catch (const std::system_error &) {
        // Fewer helpers: the caller takes the pieces that no worker takes.
    }
    return std::min(wanted, static_cast<int>(workers.size()));
}

void WorkerPool::serve()
{
    unsigned seen = jobNumber.load();
    while (awaitJob(seen)) {
        seen = jobNumber.load();
        const std::shared_ptr<Job> job = std::atomic_load(&current);
        if (job && job->seatsLeft.fetch_sub(1) > 0)
            job->takePieces();
    }
}

// Waits until a job after `seen` is posted; false when the pool stops.
bool WorkerPool::awaitJob(unsigned seen)
{
    const auto until = std::chrono::steady_clock::now() + lookout;
    while (jobNumber.load() == seen && !stopping.load()) {
        if (std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
            continue;
        }
        std::unique_lock<std::mutex> lock(sleepMutex);
        sleepers.fetch_add(1);
        jobPosted.wait(lock, [&] { return jobNumber.load() != seen || stopping.load(); });
        sleepers.fetch_sub(1);
    }
    return !stopping.load();
}
