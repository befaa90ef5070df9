#ifndef SINGLEPRECISION_H
#define SINGLEPRECISION_H

#include <cmath>

// Arithmetic of the simulator's results that rounds every step to single precision
// (internal to the library).
namespace singleprecision {

// The value rounded to single, squared, and the square rounded to single.
inline float square(double value)
{
    const float v = static_cast<float>(value);
    return static_cast<float>(static_cast<double>(v) * static_cast<double>(v));
}

// Base and exponent rounded to single, and the power rounded to single.
inline float power(double base, double exponent)
{
    const float b = static_cast<float>(base);
    const float e = static_cast<float>(exponent);
    return static_cast<float>(std::pow(static_cast<double>(b), static_cast<double>(e)));
}

} // namespace singleprecision

#endif
