#pragma once

#include "discfall_export.h"
#include "dpoint.h"
#include "sphere_2d.h"

// Where a circle dropped straight down first touches a fixed circle. An acquire
// without contact takes only the falling circle and keeps the previous result.
class DISCFALL_EXPORT sphere_y_direction_fall_touch_sphere
{
public:
    void acquire(sphere_2D fixed, sphere_2D falling);
    void set_touch_point();
    void set_cal();

    bool valid() const { return is_valid; }
    dpoint return_touch() const;
    dpoint return_move() const;

    void clear();

private:
    sphere_2D fixed_sphere;
    sphere_2D falling_sphere;
    bool is_valid = false;
    dpoint touch;
    dpoint moved;
};
