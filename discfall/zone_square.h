#pragma once

#include "discfall_export.h"

// An axis-parallel rectangle: left and right bound, floor and top. The bounds
// are stored as given; an inverted zone simply contains nothing.
class DISCFALL_EXPORT zone_square
{
public:
    void acquire(double X1, double X2, double Y1, double Y2);

    double X1() const { return left; }
    double X2() const { return right; }
    double Y1() const { return floor; }
    double Y2() const { return top; }

private:
    double left = 0.0;
    double right = 0.0;
    double floor = 0.0;
    double top = 0.0;
};
