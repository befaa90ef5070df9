#include "vsizesampler.h"

#include <algorithm>
#include <cmath>

VSizeSampler::VSizeSampler(QVector<QPointF> weights, double lower, double upper)
{
    // Leaving out what lies outside the range first also leaves out NaN sizes,
    // which the sort could not order.
    weights.erase(std::remove_if(weights.begin(), weights.end(),
                                 [lower, upper](const QPointF &point) {
                                     return !(point.x() >= lower && point.x() <= upper);
                                 }),
                  weights.end());
    std::sort(weights.begin(), weights.end(),
              [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    for (const QPointF &point : weights) {
        const double weight = point.y();
        sizes.append(point.x());
        densities.append(std::isfinite(weight) && weight > 0.0 ? weight : 0.0);
    }
    if (sizes.isEmpty())
        return;
    cumulated.append(0.0);
    for (int i = 1; i < sizes.size(); ++i) {
        const double width = sizes[i] - sizes[i - 1];
        cumulated.append(cumulated.last() + 0.5 * (densities[i - 1] + densities[i]) * width);
    }
}

bool VSizeSampler::isValid() const
{
    if (sizes.size() == 1)
        return densities[0] > 0.0;
    return !cumulated.isEmpty() && cumulated.last() > 0.0 && std::isfinite(cumulated.last());
}

double VSizeSampler::draw(std::mt19937 &generator) const
{
    if (sizes.size() == 1)
        return sizes[0];
    const double total = cumulated.last();
    const double level = std::uniform_real_distribution<double>(0.0, total)(generator);
    // First interval whose upper mass lies above the level; empty intervals are skipped.
    const auto above = std::upper_bound(cumulated.cbegin() + 1, cumulated.cend(), level);
    if (above == cumulated.cend())
        return sizes.last();
    const int i = int(above - cumulated.cbegin()) - 1;

    // Within the interval the density is linear: solve the quadratic mass for x,
    // in the form that stays exact when the slope is close to 0.
    const double x0 = sizes[i];
    const double width = sizes[i + 1] - x0;
    const double f0 = densities[i];
    const double slope = (densities[i + 1] - f0) / width;
    const double mass = level - cumulated[i];
    if (mass <= 0.0)
        return x0;
    const double root = std::sqrt(std::max(0.0, f0 * f0 + 2.0 * slope * mass));
    return std::clamp(x0 + 2.0 * mass / (f0 + root), x0, sizes[i + 1]);
}
