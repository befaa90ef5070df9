/*
 * floorRestPoint intersects the orbit of start about center with the line y = Y + r, where the
 * centre of a circle of radius r touching y = Y lies. It returns start when the orbit cannot reach
 * that line.
 */
#include "floor_rest.h"

#include "discfall_functions.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kReachSlack = 1e-9;
}

dpoint floorRestPoint(dpoint center, dpoint start, double r, double Y, int direction)
{
    const double R = distance(start, center);
    const double lowest = center.y - R;
    const double slack = kReachSlack * (std::abs(center.y) + std::abs(Y) + R + r);
    // The orbit's lowest point is center.y - R; it must lie within r of Y, give or take the slack.
    if (Y > lowest + r + slack || Y < lowest - r - slack) {
        return start;
    }
    const double rise = center.y - Y - r;
    // s is half the chord. For center (0, 0), R = 2, r = 1 and Y = -2: rise = 1, s = √3, and
    // direction -1 gives (√3, -1). max() absorbs small negatives allowed by the slack.
    const double s = std::sqrt(std::max(0.0, R * R - rise * rise));
    if (direction == -1) {
        return dpoint(center.x + s, Y + r);
    }
    if (direction == 1) {
        return dpoint(center.x - s, Y + r);
    }
    return dpoint(start.x, Y + r);
}
