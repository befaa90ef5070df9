#pragma once

#include "vcharts_export.h"

#include <QPointF>
#include <QVector>

#include <random>

// Draws sizes from a tabulated number distribution by inverse transform. The
// points (size, weight) are read as a density that is linear between
// neighbouring sizes; only the points within [lower, upper] take part.
class VCHARTS_EXPORT VSizeSampler
{
public:
    VSizeSampler(QVector<QPointF> weights, double lower, double upper);

    // False when no point in the range carries a positive weight.
    bool isValid() const;
    // A size within the smallest and the largest size of the range's points.
    double draw(std::mt19937 &generator) const;

private:
    QVector<double> sizes;
    QVector<double> densities;
    // Mass below sizes[i]; starts at 0.
    QVector<double> cumulated;
};
