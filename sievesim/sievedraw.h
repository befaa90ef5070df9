#ifndef SIEVEDRAW_H
#define SIEVEDRAW_H

#include <cstdint>
#include <ctime>

// The random source of the simulator (internal to the library).
//
// Every draw takes a seed from the call counter and the wall-clock second,
//     seed = n + n (n - 49) (100 - n) + t    (32-bit wrapping arithmetic),
// and maps it through a counter-based mixer (the SplitMix64 finaliser) to a
// non-negative 31-bit integer r. The level is r mod 100 + 1, one of 1..100.
// Within one second the levels depend on the counter alone, as with reseeding
// the C library generator per draw, but no process-wide state is touched and a
// draw costs a few nanoseconds instead of a reseed.
namespace sievedraw {

constexpr int countLimit = 200000000;
constexpr int levelCount = 100;

inline std::uint32_t seed(int count, std::uint32_t seconds)
{
    const std::uint32_t n = static_cast<std::uint32_t>(count);
    return n + n * (n - 49u) * (100u - n) + seconds;
}

inline std::uint32_t mix(std::uint32_t seed)
{
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 33);
}

inline int level(std::uint32_t seed)
{
    return static_cast<int>(mix(seed) % levelCount) + 1;
}

inline std::uint32_t currentSeconds()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}

// The counter value of the next draw; wraps instead of overflowing on absurd counters.
inline int nextCount(int count)
{
    return static_cast<int>(static_cast<std::uint32_t>(count) + 1u);
}

// Past the limit the counter starts over at its negative.
inline int settleCount(int count)
{
    return count > countLimit ? -countLimit : count;
}

// One draw: the counter advances and the level of its seed comes back.
inline int draw(int &count)
{
    const int n = nextCount(count);
    const int drawn = level(seed(n, currentSeconds()));
    count = settleCount(n);
    return drawn;
}

// The counter as one draw leaves it, for an encounter whose outcome no level changes.
inline void advance(int &count)
{
    count = settleCount(nextCount(count));
}

// Advances the counter as `steps` draws would, for encounters whose outcome no level changes.
inline void skip(int &count, int steps)
{
    while (steps > 0) {
        if (count >= countLimit) {
            advance(count);
            --steps;
            continue;
        }
        const std::int64_t room = static_cast<std::int64_t>(countLimit) - count;
        const int taken = steps < room ? steps : static_cast<int>(room);
        count += taken;
        steps -= taken;
    }
}

// Maps a level 1..100 onto (a, b].
inline double scale(double a, double b, int level)
{
    return a + ((b - a) * level) / levelCount;
}

} // namespace sievedraw

#endif
