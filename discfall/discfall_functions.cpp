/*
 * Small numeric helpers: max, min and Euclidean distance, with the dpoint overload forwarding to
 * the coordinate one.
 */
#include "discfall_functions.h"

#include <cmath>

double dmax(double a, double b)
{
    return b <= a ? a : b;
}

double dmin(double a, double b)
{
    return a <= b ? a : b;
}

double distance(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

double distance(dpoint a, dpoint b)
{
    return distance(a.x, a.y, b.x, b.y);
}
