#ifndef RANDOMDRAW_H
#define RANDOMDRAW_H

#include <cmath>
#include <cstdint>
#include <random>

// Uniform in [lo, hi) from the raw 32-bit draws, so the cases do not depend on the
// standard library's distributions.
class Draw
{
public:
    explicit Draw(std::uint32_t seed)
        : engine(seed)
    {}

    double uniform(double lo, double hi)
    {
        return lo + (hi - lo) * (static_cast<double>(engine()) / 4294967296.0);
    }

    double logUniform(double lo, double hi)
    {
        return std::pow(10.0, uniform(std::log10(lo), std::log10(hi)));
    }

    int below(int n) { return static_cast<int>(engine() % static_cast<std::uint32_t>(n)); }

private:
    std::mt19937 engine;
};

#endif
