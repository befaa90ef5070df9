/*
 * acquire rejects pairs farther apart than their radii plus the sought diameter. Otherwise
 * set_result intersects the circles about c1 and c2 grown by c3's radius, giving two candidate
 * centres and two result circles. return_unique_point runs acquire and picks the centre nearer a
 * given point, while return_2_sphere returns both results.
 */
#include "find_excircle_with_2_sphere.h"

#include "discfall_functions.h"

#include <cmath>

void find_excircle_with_2_sphere::acquire(sphere_2D first, sphere_2D second, sphere_2D sought)
{
    clear();
    const double d = distance(first.center, second.center);
    if (d > first.radius + second.radius + sought.diameter) {
        return;
    }
    c1 = first;
    c2 = second;
    c3 = sought;
    set_result();
}

void find_excircle_with_2_sphere::set_result()
{
    const double x1 = c1.center.x;
    const double y1 = c1.center.y;
    const double x2 = c2.center.x;
    const double y2 = c2.center.y;
    const double d = distance(c1.center, c2.center);
    const double R1 = c1.radius + c3.radius;
    const double R2 = c2.radius + c3.radius;
    // a is the distance from c1 to the chord's foot along the centre line, from R1² - a² = R2² -
    // (d - a)². For d = 4 and R1 = R2 = 3, a = 2 and h = √5. A d of 0 divides by zero.
    const double a = 0.5 * (d + (R1 * R1 - R2 * R2) / d);
    const double fx = x1 + (a / d) * (x2 - x1);
    const double fy = y1 + (a / d) * (y2 - y1);
    const double h = std::sqrt(R1 * R1 - a * a);
    // First solution on the right-hand side of the line from c1 to c2.
    center1.move(fx + (h / d) * (y2 - y1), fy + (h / d) * (x1 - x2));
    // The second centre is the mirror image of the first through the foot (fx, fy).
    center2.move(2 * fx - center1.x, 2 * fy - center1.y);
    result1.acquire(center1, c3.radius, c3.density);
    result2.acquire(center2, c3.radius, c3.density);
    is_valid = true;
}

dpoint find_excircle_with_2_sphere::return_unique_point(sphere_2D first, sphere_2D second,
                                                        sphere_2D sought, dpoint p)
{
    acquire(first, second, sought);
    if (!is_valid) {
        // Rejected input returns the origin, which cannot be told apart from a real solution at
        // the origin.
        return dpoint();
    }
    return distance(center1, p) <= distance(center2, p) ? center1 : center2;
}

QVector<sphere_2D> find_excircle_with_2_sphere::return_2_sphere() const
{
    if (!is_valid) {
        return {};
    }
    return {result1, result2};
}

void find_excircle_with_2_sphere::WARN_wrong_input()
{
    is_valid = false;
}

void find_excircle_with_2_sphere::clear()
{
    c1.clear();
    c2.clear();
    c3.clear();
    result1.clear();
    result2.clear();
    center1.clear();
    center2.clear();
    is_valid = false;
}
