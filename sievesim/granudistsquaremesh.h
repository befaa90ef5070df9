#ifndef GRANUDISTSQUAREMESH_H
#define GRANUDISTSQUAREMESH_H

#include "granudistsquaremeshhole.h"
#include "sievesim_export.h"

#include <QVector>

// A square-mesh sieve: its holes and the round-robin cursor of the hole used last.
class SIEVESIM_EXPORT GranudistSquareMesh
{
public:
    QVector<GranudistSquareMeshHole> holes;
    int cursor = 0;

    QVector<GranudistSquareMeshHole> data() const;
    // A zero hole when i lies outside the sieve.
    GranudistSquareMeshHole at(int i) const;
    // i must be a valid index.
    GranudistSquareMeshHole &element(int i);
    void acquire(QVector<GranudistSquareMeshHole> list);
    void append(QVector<GranudistSquareMeshHole> list);
    void append(GranudistSquareMeshHole hole);
    int holeCount() const;
    void clear();
    // Advances the cursor and gives the width of the hole there; NaN without holes.
    double randHoleDiameter();
    double holeAreaSumUM() const;
    double meshAreaSumUM() const;
    double holeMeshRatio() const;
};

#endif
