/*
 * Densities and interval probabilities for three size distributions: normal, lognormal with median
 * m, and a Weibull form whose median is d. Df and DF pick one by type code, and the double-peak
 * variants mix two of the same type with weight w.
 */
#include "discfall.h"

#include <cmath>

namespace {

const double kLn2 = std::log(2.0);
const double kSqrt2 = std::sqrt(2.0);

} // namespace

double Discfall::Df_N(double x, double mu, double s) const
{
    return std::exp(-(x - mu) * (x - mu) / (2 * s * s)) / (std::sqrt(2 * pi) * s);
}

double Discfall::Df_LN(double x, double m, double s) const
{
    // u = ln(x/m), so x must be positive; at x = m the exponent is zero.
    const double u = std::log(x) - std::log(m);
    return std::exp(-u * u / (2 * s * s)) / (x * s * std::sqrt(2 * pi));
}

double Discfall::Df_RR(double x, double d, double n) const
{
    // The matching distribution function is 1 - exp(-ln2 (x/d)^n); at x = d this gives 1 - 1/2, so
    // d is the median.
    return (n / d) * kLn2 * std::pow(x / d, n - 1) * std::exp(-kLn2 * std::pow(x / d, n));
}

double Discfall::DF_N(double x1, double x2, double mu, double s) const
{
    // A left Riemann sum of 1000 steps, so the result is approximate, unlike the closed forms
    // below. For x1 = 0 and x2 = 1, h = 0.001 and samples run from 0 to 0.999. If x2 < x1, the
    // result is negative.
    const double h = (x2 - x1) / 1000;
    double sum = 0.0;
    for (int i = 0; i < 1000; ++i) {
        sum += Df_N(x1 + i * h, mu, s) * h;
    }
    return sum;
}

double Discfall::DF_LN(double x1, double x2, double m, double s) const
{
    // 0.5 * erfc(-z/sqrt2) is the standard normal distribution function at z, so this is the
    // difference of two lognormal distribution values.
    return 0.5 * std::erfc(-(std::log(x2) - std::log(m)) / (kSqrt2 * s))
           - 0.5 * std::erfc(-(std::log(x1) - std::log(m)) / (kSqrt2 * s));
}

double Discfall::DF_RR(double x1, double x2, double d, double n) const
{
    return (1 - std::exp(-kLn2 * std::pow(x2 / d, n)))
           - (1 - std::exp(-kLn2 * std::pow(x1 / d, n)));
}

double Discfall::Df(int type, double x, double a, double b) const
{
    switch (type) {
    case 1:
        return Df_LN(x, a, b);
    case 2:
        return Df_RR(x, a, b);
    // Any type code other than 1 or 2 falls back to the normal distribution.
    default:
        return Df_N(x, a, b);
    }
}

double Discfall::DF(int type, double x1, double x2, double a, double b) const
{
    switch (type) {
    case 1:
        return DF_LN(x1, x2, a, b);
    case 2:
        return DF_RR(x1, x2, a, b);
    default:
        return DF_N(x1, x2, a, b);
    }
}

double Discfall::Df_double_peak(double w, double x, double a1, double b1, double a2, double b2,
                                int type) const
{
    // w is not checked against [0, 1].
    return w * Df(type, x, a1, b1) + (1 - w) * Df(type, x, a2, b2);
}

double Discfall::DF_double_peak(double w, double x1, double x2, double a1, double b1, double a2,
                                double b2, int type) const
{
    return w * DF(type, x1, x2, a1, b1) + (1 - w) * DF(type, x1, x2, a2, b2);
}
