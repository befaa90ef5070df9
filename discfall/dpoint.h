#pragma once

#include "discfall_export.h"

// A point of the plane; x grows to the right, y upward.
class DISCFALL_EXPORT dpoint
{
public:
    dpoint() = default;
    dpoint(double x, double y);

    void acquire(double x, double y);
    void move(double x, double y);
    void move(dpoint p);
    void move_x(double x);
    void move_y(double y);
    void clear();

    double x = 0.0;
    double y = 0.0;
};
