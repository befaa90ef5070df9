#ifndef SAMEBITS_H
#define SAMEBITS_H

#include <QPointF>
#include <QVector>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// Bit for bit, except that any NaN equals any NaN: the sign and payload of a NaN follow
// the operand order the compiler picks for a product, which differs between builds.
template <typename Real> bool sameBits(Real a, Real b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Both coordinates of every point bit for bit; reports the first few points that differ.
inline void expectSameCurves(const QVector<QPointF> &actual, const QVector<QPointF> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    int mismatches = 0;
    for (int j = 0; j < actual.size() && mismatches < 5; ++j) {
        if (!sameBits(actual.at(j).x(), expected.at(j).x())
            || !sameBits(actual.at(j).y(), expected.at(j).y())) {
            ADD_FAILURE() << "point " << j << ": (" << actual.at(j).x() << ", " << actual.at(j).y()
                          << ") vs (" << expected.at(j).x() << ", " << expected.at(j).y() << ")";
            ++mismatches;
        }
    }
}

#endif
