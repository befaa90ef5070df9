/*
 * Circle predicates and set helpers of the deposition class: how two circles intersect, tests
 * against lines and rectangular zones, and selections and sums over sets. Each sphere_2D overload
 * unpacks the centre and radius and calls the coordinate version. Of the constructor's fields,
 * only pi is read here, for areas.
 */
#include "discfall.h"

#include <cmath>

Discfall::Discfall()
    : pi(3.1415926)
    , g(9.8)
    , seed_counter(0)
{}

// Returns 2 when the circles cross, 1 when they touch inside or outside, and 0 otherwise. For r1 =
// 3 and r2 = 1: d = 1 gives 0, d = 2 gives 1, d = 3 gives 2, d = 4 gives 1, d = 5 gives 0. Equal
// circles at the same centre give 1.
int Discfall::cross_node(double x1, double y1, double r1, double x2, double y2, double r2) const
{
    const double d = distance(x1, y1, x2, y2);
    const double m = dmax(r1, r2) - dmin(r1, r2);
    if (m < d && d < r1 + r2) {
        return 2;
    }
    if (d == m) {
        return 1;
    }
    if (d < m) {
        return 0;
    }
    if (d <= r1 + r2) {
        return 1;
    }
    return 0;
}

int Discfall::cross_node(sphere_2D a, sphere_2D b) const
{
    return cross_node(a.center.x, a.center.y, a.radius, b.center.x, b.center.y, b.radius);
}

bool Discfall::b_is_2sphere_cross(double x1, double y1, double r1, double x2, double y2,
                                  double r2) const
{
    return cross_node(x1, y1, r1, x2, y2, r2) == 2;
}

bool Discfall::b_is_2sphere_cross(sphere_2D a, sphere_2D b) const
{
    return cross_node(a, b) == 2;
}

bool Discfall::b_is_2sphere_inscribe(double x1, double y1, double r1, double x2, double y2,
                                     double r2) const
{
    // Exact equality, so equal circles at one centre also count as inscribed.
    return std::abs(r1 - r2) == distance(x1, y1, x2, y2);
}

bool Discfall::b_is_2sphere_inscribe(sphere_2D a, sphere_2D b) const
{
    return b_is_2sphere_inscribe(a.center.x, a.center.y, a.radius, b.center.x, b.center.y,
                                 b.radius);
}

bool Discfall::b_is_2sphere_excircle(double x1, double y1, double r1, double x2, double y2,
                                     double r2) const
{
    return r1 + r2 == distance(x1, y1, x2, y2);
}

bool Discfall::b_is_2sphere_excircle(sphere_2D a, sphere_2D b) const
{
    return b_is_2sphere_excircle(a.center.x, a.center.y, a.radius, b.center.x, b.center.y,
                                 b.radius);
}

// The y coordinate is unused, and < means a circle that only touches the line does not cross it.
bool Discfall::b_is_sphere_cross_x(double x, double, double r, double X) const
{
    return std::abs(x - X) < r;
}

bool Discfall::b_is_sphere_cross_x(sphere_2D c, double X) const
{
    return b_is_sphere_cross_x(c.center.x, c.center.y, c.radius, X);
}

bool Discfall::b_is_sphere_cross_y(double, double y, double r, double Y) const
{
    return std::abs(y - Y) < r;
}

bool Discfall::b_is_sphere_cross_y(sphere_2D c, double Y) const
{
    return b_is_sphere_cross_y(c.center.x, c.center.y, c.radius, Y);
}

bool Discfall::b_is_sphere_in_square_zone(double x, double y, double r, double X1, double X2,
                                          double Y1, double Y2) const
{
    // The bounds are inclusive, so a circle touching the zone edge still counts as inside.
    return X1 + r <= x && x <= X2 - r && Y1 + r <= y && y <= Y2 - r;
}

bool Discfall::b_is_sphere_in_square_zone(sphere_2D c, double X1, double X2, double Y1,
                                          double Y2) const
{
    return b_is_sphere_in_square_zone(c.center.x, c.center.y, c.radius, X1, X2, Y1, Y2);
}

bool Discfall::b_is_sphere_in_square_zone(sphere_2D c, zone_square z) const
{
    return b_is_sphere_in_square_zone(c, z.X1(), z.X2(), z.Y1(), z.Y2());
}

bool Discfall::b_is_none_zone_check_for_sphere(sphere_2D c, zone_square z) const
{
    const double x = c.center.x;
    const double y = c.center.y;
    const double r = c.radius;
    // Compares against the four edge lines extended without end, so a circle far outside the zone
    // but near one extended line also yields true.
    return r > std::abs(x - z.X2()) || r > std::abs(x - z.X1()) || r > std::abs(y - z.Y1())
           || r > std::abs(y - z.Y2());
}

bool Discfall::isCrossed(QVector<sphere_2D> set, sphere_2D c) const
{
    for (const sphere_2D &member : qAsConst(set)) {
        if (cross_node(member, c) == 2) {
            return true;
        }
    }
    return false;
}

bool Discfall::isCovered(QVector<sphere_2D> set, sphere_2D c) const
{
    for (const sphere_2D &member : qAsConst(set)) {
        // True when the centre distance is below the larger radius, that is, one centre lies
        // inside the other circle.
        if (dmax(member.radius, c.radius) > distance(member.center, c.center)) {
            return true;
        }
    }
    return false;
}

QVector<sphere_2D> Discfall::cutSphereSeries(QVector<sphere_2D> set, int i, int j) const
{
    // Out-of-range or reversed bounds give an empty result instead of being clamped; j is
    // inclusive.
    if (set.isEmpty() || i < 0 || j >= set.size() || i > j) {
        return {};
    }
    return set.mid(i, j - i + 1);
}

QVector<sphere_2D> Discfall::cutSphereSeries(QVector<sphere_2D> set, zone_square z) const
{
    QVector<sphere_2D> selected;
    for (const sphere_2D &member : qAsConst(set)) {
        const double x = member.center.x;
        const double y = member.center.y;
        const double r = member.radius;
        // This tests the zone grown by r on each side, so a circle beyond a corner can pass
        // without overlapping the zone.
        if (z.X1() - r < x && x < z.X2() + r && z.Y1() - r < y && y < z.Y2() + r) {
            selected.append(member);
        }
    }
    return selected;
}

double Discfall::gravityESum(QVector<sphere_2D> set) const
{
    double sum = 0.0;
    for (const sphere_2D &member : qAsConst(set)) {
        sum += member.gravityE;
    }
    return sum;
}

double Discfall::areaSum(QVector<sphere_2D> set) const
{
    double sum = 0.0;
    for (const sphere_2D &member : qAsConst(set)) {
        // The radius and its square are rounded to float before pi multiplies them, so each area
        // keeps only float precision.
        const double r = static_cast<float>(member.radius);
        const double square = static_cast<float>(r * r);
        sum += pi * square;
    }
    return sum;
}

double Discfall::areaSum(zone_square z) const
{
    // abs lets the zone corners come in either order.
    return std::abs((z.Y2() - z.Y1()) * (z.X2() - z.X1()));
}
