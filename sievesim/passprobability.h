#ifndef PASSPROBABILITY_H
#define PASSPROBABILITY_H

#include "sievedraw.h"
#include "singleprecision.h"

// Passage probability of a particle through a square hole (internal to the library).
namespace passprobability {

// (w + t)^2 with w + t rounded to single and the square rounded to single.
inline float spanSquare(double width, double wire)
{
    return singleprecision::square(width + wire);
}

// (w - d)^2 / (w + t)^2 in single precision steps; 0 when the particle is wider than the hole.
inline float throughHole(double width, double size, float spanSq)
{
    if (width - size < 0)
        return 0.0f;
    return singleprecision::square(width - size) / spanSq;
}

// An encounter passes when the drawn level is at most p. Below the lowest level (or NaN) it
// never does, at 1 or above it always does: then no level is needed.
inline bool neverPasses(double p)
{
    return !(p >= sievedraw::scale(0.0, 1.0, 1));
}

inline bool alwaysPasses(double p)
{
    return p >= 1.0;
}

} // namespace passprobability

#endif
