/*
 * Turns a point about a centre by an arc length and places a circle carried on that orbit against
 * a horizontal or vertical line. acquire stores the inputs and computes the turned point at once,
 * which also records the orbit radius that the wall queries use. The wall queries return the start
 * point whenever no placement applies.
 */
#include "circular_arc_to_cal_sphere_core.h"

#include "discfall_functions.h"
#include "sphere_2d.h"
#include "sphere_y_direction_fall_touch_sphere.h"

#include <cmath>

void circular_arc_to_cal_sphere_core::acquire(dpoint centerPoint, dpoint startPoint,
                                              double arcLength, int dir)
{
    center = centerPoint;
    start = startPoint;
    arc = arcLength;
    // Any dir other than -1 counts as +1.
    direction = dir == -1 ? -1 : 1;
    set_new_point();
}

void circular_arc_to_cal_sphere_core::set_new_point()
{
    const double R = distance(start, center);
    dx = start.x - center.x;
    dy = start.y - center.y;
    radius = R;
    // A zero dx makes an infinite quotient, whose arc tangent is +-pi/2.
    double angle = std::atan(dy / dx);
    if (dx < 0) {
        // atan covers only -pi/2..pi/2, so adding pi moves a negative dx into the left half.
        angle += pi;
    }
    // This reduces to arc / R radians; an arc of 3.14 on R = 1 turns almost half a circle.
    const double turn = 2 * pi * (arc / (2 * pi * R));
    angle = direction == -1 ? angle - turn : angle + turn;
    new_point.move(center.x + R * std::cos(angle), center.y + R * std::sin(angle));
    is_valid = true;
}

dpoint circular_arc_to_cal_sphere_core::return_point() const
{
    return is_valid ? new_point : dpoint();
}

dpoint circular_arc_to_cal_sphere_core::return_point_y_wall(double r, double Y, int dir) const
{
    if (!is_valid) {
        return start;
    }
    const double R = radius;
    const double cx = center.x;
    const double cy = center.y;
    // Y must lie within r of the orbit's lowest point, cy - R.
    if (Y > cy - R + r || Y < cy - R - r) {
        return start;
    }
    const double lift = cy - Y - r;
    // s is the horizontal offset at which height Y + r meets the orbit; dir -1 takes the right
    // side and +1 the left.
    const double s = std::sqrt(R * R - lift * lift);
    if (dir == -1) {
        return dpoint(cx + s, Y + r);
    }
    if (dir == 1) {
        return dpoint(cx - s, Y + r);
    }
    return dpoint(start.x, Y + r);
}

dpoint circular_arc_to_cal_sphere_core::return_point_x_wall(double r, double X, int dir) const
{
    if (!is_valid) {
        return start;
    }
    const double R = radius;
    const double cx = center.x;
    if (std::abs(cx - start.x) >= R) {
        return start;
    }
    double xw = 0.0;
    if (dir == -1) {
        if (start.x + r > X) {
            return start;
        }
        xw = X - r;
    } else if (dir == 1) {
        if (start.x - r < X) {
            return start;
        }
        xw = X + r;
    } else {
        return start;
    }
    sphere_2D orbitCore;
    // The orbit is shrunk by r and paired with a circle set at the wall line; the contact helper
    // supplies the result.
    orbitCore.acquire(center, R - r, 1000.0);
    sphere_2D atWall;
    atWall.acquire(dpoint(xw, start.y), r, 1000.0);
    sphere_y_direction_fall_touch_sphere contact;
    contact.acquire(orbitCore, atWall);
    return contact.return_move();
}

void circular_arc_to_cal_sphere_core::clear()
{
    direction = 1;
    is_valid = false;
    center.clear();
    start.clear();
    new_point.clear();
    dx = 0.0;
    dy = 0.0;
    arc = 0.0;
    radius = 0.0;
}
