/*
 * Reference evaluation of one peak's density and cumulative share at a size, and of the summed
 * curves on a grid. grid calls elementFrequency twice per peak and point, once for the density and
 * once for the share, and adds both, weighted by the peak's fraction, in the peaks' order;
 * surfaceArea integrates a calculator's own lookups instead.
 */
#include "plainformulas.h"

#include <cmath>

namespace plain {

float elementFrequency(int mode, bool density, float a, double b, float x, float pi,
                       float precision)
{
    const double sqrtTwoPi = std::sqrt(2.0 * static_cast<double>(pi));
    if (mode == 1) {
        if (density) {
            const float d = x - a;
            const double dd = d;
            return static_cast<float>(std::exp(-(dd * dd) / (2.0 * b * b)) / (b * sqrtTwoPi));
        }
        // The normal share is a left Riemann sum of 1000 strips from 0 to x, each x/1000 wide, and
        // the sum is rounded to float after every strip.
        const float h = x / 1000.0f;
        float sum = 0.0f;
        for (int i = 0; i < 1000; ++i) {
            const float t = static_cast<float>(i) * h - a;
            const double td = t;
            const double term = std::exp(-(td * td) / (2.0 * b * b)) * (1.0 / (sqrtTwoPi * b))
                                * static_cast<double>(h);
            sum = sum + static_cast<float>(term);
        }
        return sum;
    }
    if (mode == 2) {
        const double lnX = std::log(static_cast<double>(x));
        const double lnA = std::log(static_cast<double>(a));
        if (density) {
            // Tested only after both logarithms are taken, so a size of 0 or below still gives 0
            // density.
            if (x <= 0.0f)
                return 0.0f;
            const double u = (lnX - lnA) / b;
            return static_cast<float>(std::exp(-0.5 * (u * u))
                                      / (b * static_cast<double>(x) * sqrtTwoPi));
        }
        // The log-normal share starts at q = precision / 10000, not at 0: precision 1e-5 gives q =
        // 1e-9.
        const float q = precision / 10000.0f;
        const double lnQ = std::log(static_cast<double>(q));
        return static_cast<float>(0.5 * std::erfc(-(lnX - lnA) / (b * 1.4142135623730951))
                                  - 0.5 * std::erfc(-(lnQ - lnA) / (b * 1.4142135623730951)));
    }
    const float r = x / a;
    const double rd = r;
    if (mode == 3) {
        if (density)
            return static_cast<float>(std::pow(rd, 2.0 - b) * ((3.0 - b) / a));
        return static_cast<float>(std::pow(rd, 3.0 - b));
    }
    if (density)
        return static_cast<float>(std::exp(-0.6931471805599453 * std::pow(rd, b))
                                  * (b * 0.6931471805599453 / a) * std::pow(rd, b - 1.0));
    // The Rosin-Rammler share subtracts its value at size 0 as a separate term.
    const float r0 = 0.0f / a;
    return static_cast<float>(
        (1.0 - std::exp(-0.6931471824645996 * std::pow(rd, b)))
        - (1.0 - std::exp(-0.6931471824645996 * std::pow(static_cast<double>(r0), b))));
}

Curves grid(const QVector<QPair<QPointF, QPointF>> &peaks, float rangeMin, float rangeMax,
            float precision, float pi)
{
    // The range's width sets only the count, and points start at 0, not at rangeMin: width 1 with
    // precision 0.25 gives points 0, 0.25, 0.5, 0.75.
    const int n = static_cast<int>((rangeMax - rangeMin) / precision);
    Curves curves{QVector<QPointF>(n, QPointF(0, 0)), QVector<QPointF>(n, QPointF(0, 0))};
    for (const auto &peak : peaks) {
        const double w = peak.first.x();
        const int m = static_cast<int>(peak.first.y());
        const float a = static_cast<float>(peak.second.x());
        const double b = peak.second.y();
        for (int j = 0; j < n; ++j) {
            const float x = static_cast<float>(j) * precision;
            const float f = elementFrequency(m, true, a, b, x, pi, precision);
            const float c = elementFrequency(m, false, a, b, x, pi, precision);
            // Each weighted term is rounded to float before it is added, so the peaks' order
            // changes the bits.
            curves.frequency[j] = QPointF(x, curves.frequency[j].y() + static_cast<float>(f * w));
            curves.accumulated[j] =
                QPointF(x, curves.accumulated[j].y() + static_cast<float>(c * w));
        }
    }
    return curves;
}

float surfaceArea(const Granudist &g, double a, double b, double Ksv, float density,
                  float precision)
{
    const float share = g.ab_F(a, b);
    const float lower = static_cast<float>(a);
    const float upper = static_cast<float>(b);
    const float step = (upper - lower) / 500.0f;
    float sum = 0.0f;
    for (int i = 0; i < 500; ++i) {
        float h = static_cast<float>(i) * step + lower;
        // Keeps a start at size 0 from dividing by zero.
        if (h == 0.0f)
            h = 0.0f + precision / 2000.0f;
        sum = sum + (g.x_p(h) / h) * step;
    }
    const float massShare = density * share;
    return static_cast<float>(Ksv / massShare) * sum;
}

} // namespace plain
