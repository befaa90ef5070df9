#ifndef TESTSIEVES_H
#define TESTSIEVES_H

#include "granudistsquaremesh.h"

#include <QVector>

// Holes so wide that w - d rounds to w in single precision: anything up to 31 um passes
// with p = 1 exactly.
constexpr double wideOpen = 1e9;

// A sieve with one hole of each width, all with the same wire.
inline GranudistSquareMesh sieveOf(const QVector<double> &widths, double wire)
{
    GranudistSquareMesh mesh;
    for (double width : widths) {
        GranudistSquareMeshHole hole;
        hole.nominal = width;
        hole.size = width;
        hole.wire = wire;
        hole.index = mesh.holeCount();
        mesh.append(hole);
    }
    return mesh;
}

#endif
