#pragma once

#include "vparticle.h"

#include <QVector>

#include <gtest/gtest.h>

#include <cmath>

// Checks every pair directly, independent of the packer's neighbour grid: each
// disk lies wholly inside the rectangle and no two overlap (touching is fine).
inline void expectSeparateAndInside(const QVector<VParticle> &disks, double width, double height)
{
    for (int i = 0; i < disks.size(); ++i) {
        const VParticle &a = disks[i];
        const double r = 0.5 * a.diameter;
        ASSERT_TRUE(a.x - r >= 0.0 && a.x + r <= width && a.y - r >= 0.0 && a.y + r <= height) << i;
        for (int j = i + 1; j < disks.size(); ++j) {
            const VParticle &b = disks[j];
            const double reach = r + 0.5 * b.diameter;
            ASSERT_GE(std::hypot(a.x - b.x, a.y - b.y), reach * (1.0 - 1e-12)) << i << " " << j;
        }
    }
}
