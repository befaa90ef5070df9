#include "peakfunction.h"

#include <cmath>

namespace {

// ln 2 rounded to single precision: the cumulative form uses this one.
constexpr double lnTwoSingle = 0.6931471824645996;
// ln 2 in double precision: the density form uses this one.
constexpr double lnTwoDouble = 0.6931471805599453;
constexpr double sqrtTwo = 1.4142135623730951;
constexpr int normalSteps = 1000;
// exp(-ln2 * u) underflows to 0 for u above 1075.2; past this level it stays so for every
// larger size, with room for the rounding of pow.
constexpr double settledDecayLevel = 1100.0;

} // namespace

PeakFunction::PeakFunction(int mode, float a, double b, float pi, float precision)
    : kind(mode == 1   ? Kind::Normal
           : mode == 2 ? Kind::LogNormal
           : mode == 3 ? Kind::PowerLaw
                       : Kind::RosinRammler)
    , a(a)
    , b(b)
    , sqrtTwoPi(std::sqrt(2.0 * static_cast<double>(pi)))
    , twoBSquared(2.0 * b * b)
    , normalFactor(1.0 / (sqrtTwoPi * b))
    , normalTermsBounded(false)
    , lnA(0.0)
    , bSqrtTwo(b * sqrtTwo)
    , logNormalOffset(0.0)
    , powerFactor((3.0 - b) / static_cast<double>(a))
    , rosinRammlerOffset(0.0)
    , rosinRammlerFactor(b * lnTwoDouble / static_cast<double>(a))
{
    switch (kind) {
    case Kind::Normal:
        normalTermsBounded = std::isfinite(a) && b > 0.0 && std::isfinite(b) && twoBSquared > 0.0
                             && std::isfinite(twoBSquared) && std::isfinite(normalFactor);
        break;
    case Kind::LogNormal: {
        lnA = std::log(static_cast<double>(a));
        const float q = precision / 10000.0f;
        logNormalOffset = 0.5 * std::erfc(-(std::log(static_cast<double>(q)) - lnA) / bSqrtTwo);
        break;
    }
    case Kind::RosinRammler: {
        const float r0 = 0.0f / a;
        rosinRammlerOffset = 1.0 - std::exp(-lnTwoSingle * std::pow(static_cast<double>(r0), b));
        break;
    }
    case Kind::PowerLaw:
        break;
    }
}

float PeakFunction::density(float x) const
{
    switch (kind) {
    case Kind::Normal:
        return normalDensity(x);
    case Kind::LogNormal:
        return logNormalDensity(x, std::log(static_cast<double>(x)));
    case Kind::PowerLaw: {
        const float r = x / a;
        return static_cast<float>(std::pow(static_cast<double>(r), 2.0 - b) * powerFactor);
    }
    case Kind::RosinRammler: {
        const double r = x / a;
        return rosinRammlerDensity(r, std::pow(r, b));
    }
    }
    return 0.0f;
}

float PeakFunction::cumulative(float x) const
{
    switch (kind) {
    case Kind::Normal:
        return normalCumulative(x);
    case Kind::LogNormal:
        return logNormalCumulative(std::log(static_cast<double>(x)));
    case Kind::PowerLaw: {
        const float r = x / a;
        return static_cast<float>(std::pow(static_cast<double>(r), 3.0 - b));
    }
    case Kind::RosinRammler: {
        const double r = x / a;
        return rosinRammlerCumulative(std::pow(r, b));
    }
    }
    return 0.0f;
}

PeakFunction::Values PeakFunction::both(float x) const
{
    switch (kind) {
    case Kind::LogNormal: {
        const double lnX = std::log(static_cast<double>(x));
        return {logNormalDensity(x, lnX), logNormalCumulative(lnX), false};
    }
    case Kind::RosinRammler: {
        const double r = x / a;
        const double rPowB = std::pow(r, b);
        const bool decayed = a > 0.0f && b > 0.0 && std::isfinite(b)
                             && std::isfinite(rosinRammlerFactor) && r >= 1.0
                             && rPowB > settledDecayLevel && std::isfinite(rPowB);
        return {rosinRammlerDensity(r, rPowB), rosinRammlerCumulative(rPowB), decayed};
    }
    case Kind::Normal:
    case Kind::PowerLaw:
        break;
    }
    return {density(x), cumulative(x), false};
}

bool PeakFunction::staysFiniteUpTo(float largest) const
{
    const double rLargest = largest / a;
    return kind == Kind::RosinRammler && std::pow(rLargest, b) < 1e300;
}

float PeakFunction::normalDensity(float x) const
{
    const double d = x - a;
    return static_cast<float>(std::exp(-(d * d) / twoBSquared) / (b * sqrtTwoPi));
}

// Left Riemann sum over 1000 steps from size 0, summed in single precision.
float PeakFunction::normalCumulative(float x) const
{
    const float h = x / static_cast<float>(normalSteps);
    const double hd = h;
    int first = 0;
    int last = normalSteps - 1;
    if (normalTermsBounded)
        findNormalTerms(h, first, last);
    float sum = 0.0f;
    for (int i = first; i <= last; ++i) {
        const double t = static_cast<float>(i) * h - a;
        sum += static_cast<float>(std::exp(-(t * t) / twoBSquared) * normalFactor * hd);
    }
    return sum;
}

// Narrows the sum to the steps whose term can be non-zero in single precision. The
// terms left out round to +0, and adding +0 to a sum that never is -0 changes nothing.
void PeakFunction::findNormalTerms(float h, int &first, int &last) const
{
    if (!(h > 0.0f) || !std::isfinite(h))
        return;
    const double largestTerm = normalFactor * static_cast<double>(h);
    // exp(-z) * largestTerm stays below 2^-150 / e, half the smallest subnormal, past zCut.
    const double zCut = std::log(largestTerm) + 150.0 * lnTwoDouble + 1.0;
    if (zCut <= 0.0) {
        first = 0;
        last = -1;
        return;
    }
    const double reach = b * std::sqrt(2.0 * zCut);
    // Covers the single-precision rounding of i * h - a, with room to spare.
    const double slack =
        (std::fabs(static_cast<double>(a)) + normalSteps * static_cast<double>(h) + reach) * 1e-6;
    const double lowest = (static_cast<double>(a) - reach - slack) / h - 2.0;
    const double highest = (static_cast<double>(a) + reach + slack) / h + 2.0;
    if (lowest > 0.0)
        first = lowest >= normalSteps ? normalSteps : static_cast<int>(std::floor(lowest));
    if (highest < normalSteps - 1)
        last = highest < 0.0 ? -1 : static_cast<int>(std::ceil(highest));
}

float PeakFunction::logNormalDensity(double x, double lnX) const
{
    if (x <= 0.0)
        return 0.0f;
    const double u = (lnX - lnA) / b;
    return static_cast<float>(std::exp(-0.5 * (u * u)) / (b * x * sqrtTwoPi));
}

float PeakFunction::logNormalCumulative(double lnX) const
{
    return static_cast<float>(0.5 * std::erfc(-(lnX - lnA) / bSqrtTwo) - logNormalOffset);
}

float PeakFunction::rosinRammlerDensity(double r, double rPowB) const
{
    const double decay = std::exp(-lnTwoDouble * rPowB);
    // Once the decay has underflowed the density is a zero with the factor's sign: for
    // r >= 1, r^(b - 1) <= r^b is finite and cannot turn the product into NaN.
    if (decay == 0.0 && r >= 1.0 && std::isfinite(rPowB) && std::isfinite(rosinRammlerFactor))
        return static_cast<float>(decay * rosinRammlerFactor);
    return static_cast<float>(decay * rosinRammlerFactor * std::pow(r, b - 1.0));
}

float PeakFunction::rosinRammlerCumulative(double rPowB) const
{
    return static_cast<float>((1.0 - std::exp(-lnTwoSingle * rPowB)) - rosinRammlerOffset);
}
