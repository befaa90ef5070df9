/*
 * Computes the two intersection points of two circles from the foot of their common chord and the
 * half-chord length. The getters are gated on is_valid, which only a successful acquire sets and
 * clear resets.
 */
#include "two_2d_sphere_cross.h"

#include "discfall_functions.h"

#include <cmath>

void two_2D_sphere_cross::acquire(double ax, double ay, double ar, double bx, double by, double br)
{
    const double d = distance(ax, ay, bx, by);
    // This is the absolute difference of the radii. The strict tests reject tangency and one
    // circle inside the other, leaving the old points and is_valid unchanged.
    const double m = std::sqrt((ar - br) * (ar - br));
    if (ar + br > d && d > m) {
        return_x12_y12_cross_2_sphere(ax, ay, ar, bx, by, br);
        is_valid = true;
    }
}

void two_2D_sphere_cross::acquire(sphere_2D a, sphere_2D b)
{
    acquire(a.center.x, a.center.y, a.radius, b.center.x, b.center.y, b.radius);
}

void two_2D_sphere_cross::return_x12_y12_cross_2_sphere(double ax, double ay, double ar, double bx,
                                                        double by, double br)
{
    const double d = distance(ax, ay, bx, by);
    // The distance from the first centre to the chord foot along the line of centres; h is the
    // half-chord.
    const double a = (ar * ar - br * br + d * d) / (2 * d);
    const double h = std::sqrt(ar * ar - a * a);
    const double fx = ax + (a / d) * (bx - ax);
    const double fy = ay + (a / d) * (by - ay);
    if (ax == bx) {
        x1 = fx + h;
        y1 = fy;
        x2 = fx - h;
        y2 = fy;
    } else {
        // A horizontal line of centres gives k = +-0 and -1/k = -+inf on purpose:
        // the sign of that zero picks which point comes first.
        const double k = (by - ay) / (bx - ax);
        // atan keeps t within plus or minus pi/2, so cos t is never negative and the first point
        // never has the smaller x. For centres (0, 0) and (1, 0), k = +0 and t = -pi/2, so the
        // first point is below.
        const double t = std::atan(-1 / k);
        x1 = fx + h * std::cos(t);
        y1 = fy + h * std::sin(t);
        x2 = fx - h * std::cos(t);
        y2 = fy - h * std::sin(t);
    }
    set_dpoint_solve();
}

void two_2D_sphere_cross::set_dpoint_solve()
{
    p1.move(x1, y1);
    p2.move(x2, y2);
}

double two_2D_sphere_cross::X1() const
{
    return is_valid ? x1 : 0.0;
}

double two_2D_sphere_cross::Y1() const
{
    return is_valid ? y1 : 0.0;
}

double two_2D_sphere_cross::X2() const
{
    return is_valid ? x2 : 0.0;
}

double two_2D_sphere_cross::Y2() const
{
    return is_valid ? y2 : 0.0;
}

dpoint two_2D_sphere_cross::Solve_p1() const
{
    return is_valid ? p1 : dpoint();
}

dpoint two_2D_sphere_cross::Solve_p2() const
{
    return is_valid ? p2 : dpoint();
}

void two_2D_sphere_cross::clear()
{
    p1.clear();
    p2.clear();
    x1 = 0.0;
    x2 = 0.0;
    y1 = 0.0;
    y2 = 0.0;
    is_valid = false;
}
