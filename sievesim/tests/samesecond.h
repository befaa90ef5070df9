#ifndef SAMESECOND_H
#define SAMESECOND_H

#include <ctime>

// Runs `work` until one run starts and ends within the same wall-clock second, so that
// every draw in it saw the same time; gives the second, or -1 when no run managed it.
template <typename Work> long long inOneSecond(Work work)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        work();
        if (std::time(nullptr) == before)
            return static_cast<long long>(before);
    }
    return -1;
}

#endif
