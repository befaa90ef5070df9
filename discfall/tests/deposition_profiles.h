#pragma once

#include "sphere_2d.h"
#include "zone_square.h"

#include <QVector>

#include <cmath>
#include <cstdint>
#include <ostream>

// Reproducible circle sets for the slide-down: a fixed-seed generator, so every
// run and every machine sees the same inputs.
namespace deposition_profiles {

enum class Kind { RoomySquare, NarrowTall, EqualRadii, OverFilled };

struct Profile
{
    QVector<sphere_2D> circles;
    zone_square zone;
};

class SplitMix
{
public:
    explicit SplitMix(std::uint64_t seed)
        : state(seed)
    {}
    double uniform(double low, double high)
    {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return low + (high - low) * (static_cast<double>(z >> 11) * 0x1.0p-53);
    }

private:
    std::uint64_t state;
};

inline const char *name(Kind kind)
{
    switch (kind) {
    case Kind::RoomySquare:
        return "RoomySquare";
    case Kind::NarrowTall:
        return "NarrowTall";
    case Kind::EqualRadii:
        return "EqualRadii";
    case Kind::OverFilled:
        return "OverFilled";
    }
    return "";
}

inline void PrintTo(Kind kind, std::ostream *out)
{
    *out << name(kind);
}

// Circle area over zone area: roomy zones hold the pile with room to spare, the
// over-filled one takes about three times what it holds.
inline Profile make(Kind kind, int n, std::uint64_t seed = 12345)
{
    SplitMix random(seed + static_cast<std::uint64_t>(kind));
    const bool equal = kind == Kind::EqualRadii;
    const double meanSquare = equal ? 1.0 : 13.0 / 12.0; // r uniform in [0.5, 1.5]
    const double circleArea = n * 3.141592653589793 * meanSquare;
    const double fill = kind == Kind::OverFilled ? 1.8 : 0.3;
    const double area = circleArea / fill;
    const double width = kind == Kind::NarrowTall ? 12.0 : std::sqrt(area);
    const double height = area / width;

    Profile profile;
    profile.zone.acquire(0.0, width, 0.0, height);
    profile.circles.resize(n);
    for (int i = 0; i < n; ++i) {
        const double r = equal ? 1.0 : random.uniform(0.5, 1.5);
        profile.circles[i].acquire(dpoint(random.uniform(0.0, width), 0.0), r, 1000.0, i);
    }
    return profile;
}

} // namespace deposition_profiles
