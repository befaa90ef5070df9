#pragma once

#include "sphere_2d.h"
#include "zone_square.h"

#include <QVector>

// Small builders shared by the circle tests.
namespace circle_fixtures {

// Density 1000, as a new circle has.
inline sphere_2D circle(double x, double y, double r, int classNumber = -1)
{
    sphere_2D c;
    c.acquire(dpoint(x, y), r, classNumber);
    return c;
}

inline zone_square zone(double X1, double X2, double Y1, double Y2)
{
    zone_square z;
    z.acquire(X1, X2, Y1, Y2);
    return z;
}

// The class numbers of a set, in order: shows which members a selection kept.
inline QVector<int> classes(const QVector<sphere_2D> &set)
{
    QVector<int> numbers;
    for (const sphere_2D &c : set) {
        numbers.append(c.Class_number());
    }
    return numbers;
}

} // namespace circle_fixtures
