/*
 * Geometry helpers: a clearance test with relative slack, evenly spaced points along a segment,
 * and a finiteness check.
 */
#include "clearance.h"

#include "discfall_functions.h"

#include <cmath>

bool isClearOf(const sphere_2D &member, dpoint p, double r)
{
    return distance(member.center, p) >= (member.radius + r) * (1.0 - kClearanceSlack);
}

dpoint pointOnRow(dpoint a, dpoint b, int n, int i)
{
    // With n of 0 the division is skipped and a is returned.
    if (n == 0) {
        return a;
    }
    return dpoint(a.x + i * ((b.x - a.x) / n), a.y + i * ((b.y - a.y) / n));
}

bool isFinite(dpoint p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}
