/*
 * Keeps a sieve's holes in one list and derives both draws and area totals from it.
 * randHoleDiameter walks the holes round-robin through meshcursor::next, so successive calls visit
 * 0, 1, ..., n-1 and then 0 again. The two area sums add each hole's open area or its unit-cell
 * area, and holeMeshRatio divides the first by the second.
 */
#include "granudistsquaremesh.h"

#include "meshcursor.h"

#include <limits>

QVector<GranudistSquareMeshHole> GranudistSquareMesh::data() const
{
    return holes;
}

GranudistSquareMeshHole GranudistSquareMesh::at(int i) const
{
    if (i < 0 || i >= holes.size())
        return GranudistSquareMeshHole();
    return holes.at(i);
}

GranudistSquareMeshHole &GranudistSquareMesh::element(int i)
{
    return holes[i];
}

void GranudistSquareMesh::acquire(QVector<GranudistSquareMeshHole> list)
{
    holes = list;
}

void GranudistSquareMesh::append(QVector<GranudistSquareMeshHole> list)
{
    holes += list;
}

void GranudistSquareMesh::append(GranudistSquareMeshHole hole)
{
    holes.append(hole);
}

int GranudistSquareMesh::holeCount() const
{
    return holes.size();
}

void GranudistSquareMesh::clear()
{
    holes.clear();
}

double GranudistSquareMesh::randHoleDiameter()
{
    // The cursor moves before the empty check, so on an empty sieve it is reset to 0.
    cursor = meshcursor::next(cursor, holes.size());
    if (holes.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return holes.at(cursor).size;
}

double GranudistSquareMesh::holeAreaSumUM() const
{
    double sum = 0.0;
    for (const GranudistSquareMeshHole &hole : holes)
        sum += hole.areaHoleUM();
    return sum;
}

double GranudistSquareMesh::meshAreaSumUM() const
{
    double sum = 0.0;
    for (const GranudistSquareMeshHole &hole : holes)
        sum += hole.areaUnitUM();
    return sum;
}

double GranudistSquareMesh::holeMeshRatio() const
{
    // With no holes both sums are 0, and the ratio is NaN.
    return holeAreaSumUM() / meshAreaSumUM();
}
