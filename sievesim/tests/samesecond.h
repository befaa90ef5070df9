#ifndef SAMESECOND_H
#define SAMESECOND_H

#include <chrono>
#include <ctime>
#include <thread>

// Runs `work` until one run starts and ends within the same wall-clock second, so that
// every draw in it saw the same time; gives the second, or -1 when no run managed it.
// A retry starts right after a second begins, so a slow (loaded) machine still gets the
// whole second for the work.
template <typename Work> long long inOneSecond(Work work)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        work();
        const std::time_t after = std::time(nullptr);
        if (after == before)
            return static_cast<long long>(before);
        while (std::time(nullptr) == after)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
}

#endif
