/*
 * Computes where a circle dropped vertically first touches a fixed circle below it. acquire checks
 * the contact conditions and, when they hold, calls set_touch_point to get the touch point and the
 * falling circle's centre at contact. return_touch and return_move fall back to the falling
 * circle's own centre when no contact was ever computed.
 */
#include "sphere_y_direction_fall_touch_sphere.h"

#include "discfall_functions.h"

#include <cmath>

void sphere_y_direction_fall_touch_sphere::acquire(sphere_2D fixed, sphere_2D falling)
{
    const double d = distance(fixed.center, falling.center);
    const double R = fixed.radius + falling.radius;
    // Contact needs the circles apart (d > R), the fixed one lower, and their centres less than R
    // apart horizontally.
    const bool contact = d > R && fixed.center.y < falling.center.y
                         && std::abs(fixed.center.x - falling.center.x) < R;
    falling_sphere = falling;
    if (!contact) {
        return;
    }
    fixed_sphere = fixed;
    touch.clear();
    moved.clear();
    set_touch_point();
    is_valid = true;
}

void sphere_y_direction_fall_touch_sphere::set_touch_point()
{
    const double x1 = fixed_sphere.center.x;
    const double y1 = fixed_sphere.center.y;
    const double r1 = fixed_sphere.radius;
    const double x2 = falling_sphere.center.x;
    const double r2 = falling_sphere.radius;
    // The touch point divides the centres' x gap in the ratio r1 : r2. For a fixed circle at (0,0)
    // with r1 = 1 and a falling circle at x = 1 with r2 = 1: tx = 0.5, ty = √0.75 ≈ 0.866, and the
    // moved centre is (1, 1.732), exactly 2 from the fixed centre.
    const double tx = x1 + (x2 - x1) * r1 / (r1 + r2);
    const double ty = y1 + std::sqrt(r1 * r1 - (tx - x1) * (tx - x1));
    touch.move(tx, ty);
    moved.move(x2, y1 + (ty - y1) * (r1 + r2) / r1);
}

void sphere_y_direction_fall_touch_sphere::set_cal()
{
    set_touch_point();
    is_valid = true;
}

dpoint sphere_y_direction_fall_touch_sphere::return_touch() const
{
    return is_valid ? touch : falling_sphere.center;
}

dpoint sphere_y_direction_fall_touch_sphere::return_move() const
{
    return is_valid ? moved : falling_sphere.center;
}

void sphere_y_direction_fall_touch_sphere::clear()
{
    fixed_sphere.clear();
    falling_sphere.clear();
    is_valid = false;
    touch.clear();
    moved.clear();
}
