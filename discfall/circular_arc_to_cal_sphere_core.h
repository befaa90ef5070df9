#pragma once

#include "discfall_export.h"
#include "dpoint.h"

// One rolling step: turns a point about a centre by an arc length, and finds
// where a circle carried on that orbit rests on a horizontal line or touches a
// vertical one. Direction -1 is clockwise, +1 counter-clockwise.
class DISCFALL_EXPORT circular_arc_to_cal_sphere_core
{
public:
    void acquire(dpoint center, dpoint start, double arc, int dir);
    void set_new_point();

    dpoint return_point() const;
    dpoint return_point_y_wall(double r, double Y, int dir) const;
    dpoint return_point_x_wall(double r, double X, int dir) const;
    bool valid() const { return is_valid; }

    void clear();

private:
    double pi = 3.1415926;
    double g = 9.8;
    int direction = 1;
    bool is_valid = false;
    dpoint center;
    dpoint start;
    dpoint new_point;
    double dx = 0.0;
    double dy = 0.0;
    double arc = 0.0;
    double radius = 0.0;
};
