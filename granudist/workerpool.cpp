#include "workerpool.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace {

// How long a worker looks out for the next job before it sleeps: longer than the pause
// between two hits of a sieving run, short enough to give a loaded machine its cores back.
constexpr std::chrono::microseconds lookout{200};

// Ticket fields: job number (24 bits), piece count and next piece (20 bits each).
constexpr int pieceBits = 20;
constexpr std::uint64_t pieceMask = (std::uint64_t{1} << pieceBits) - 1;
constexpr std::uint32_t jobMask = (std::uint32_t{1} << (64 - 2 * pieceBits)) - 1;

std::uint64_t ticketOf(std::uint32_t job, int pieces)
{
    return (std::uint64_t{job} << (2 * pieceBits)) | (std::uint64_t(pieces) << pieceBits);
}

std::uint32_t jobOf(std::uint64_t ticket)
{
    return static_cast<std::uint32_t>(ticket >> (2 * pieceBits));
}

int piecesOf(std::uint64_t ticket)
{
    return static_cast<int>((ticket >> pieceBits) & pieceMask);
}

int nextPieceOf(std::uint64_t ticket)
{
    return static_cast<int>(ticket & pieceMask);
}

} // namespace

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

bool WorkerPool::tryRun(int pieces, int threads, const std::function<void(int)> &job)
{
    if (pieces > maxPieces)
        return false;
    bool expected = false;
    if (!taken.compare_exchange_strong(expected, true, std::memory_order_acquire))
        return false;
    const Release release{taken};
    const int helpers = startWorkers(std::max(0, std::min(threads, pieces) - 1));
    work.store(&job);
    piecesDone.store(0);
    seatsLeft.store(helpers);
    ticket.store(ticketOf((jobOf(ticket.load()) + 1) & jobMask, pieces));
    if (sleepers.load() > 0) {
        const std::lock_guard<std::mutex> lock(sleepMutex);
        jobPosted.notify_all();
    }
    takePieces();
    // Only pieces that other threads still hold are waited for.
    while (piecesDone.load() < pieces)
        std::this_thread::yield();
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
    std::uint32_t seen = jobOf(ticket.load());
    while (awaitJob(seen)) {
        seen = jobOf(ticket.load());
        if (seatsLeft.fetch_sub(1) > 0)
            takePieces();
    }
}

// Waits until a job after `seen` is posted; false when the pool stops.
bool WorkerPool::awaitJob(std::uint32_t seen)
{
    const auto until = std::chrono::steady_clock::now() + lookout;
    while (jobOf(ticket.load()) == seen && !stopping.load()) {
        if (std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
            continue;
        }
        std::unique_lock<std::mutex> lock(sleepMutex);
        sleepers.fetch_add(1);
        jobPosted.wait(lock, [&] { return jobOf(ticket.load()) != seen || stopping.load(); });
        sleepers.fetch_sub(1);
    }
    return !stopping.load();
}

void WorkerPool::takePieces()
{
    std::uint64_t current = ticket.load();
    while (nextPieceOf(current) < piecesOf(current)) {
        if (!ticket.compare_exchange_weak(current, current + 1))
            continue;
        (*work.load())(nextPieceOf(current));
        piecesDone.fetch_add(1);
        current = ticket.load();
    }
}
