#pragma once

#include "discfall_export.h"
#include "dpoint.h"
#include "sphere_2d.h"

// The two intersection points of two circles. The first point has the larger
// (or the same) x. An acquire without a solution keeps the previous result.
class DISCFALL_EXPORT two_2D_sphere_cross
{
public:
    void acquire(double x1, double y1, double r1, double x2, double y2, double r2);
    void acquire(sphere_2D a, sphere_2D b);
    // Computes and stores the points without testing that they exist.
    void return_x12_y12_cross_2_sphere(double x1, double y1, double r1, double x2, double y2,
                                       double r2);
    void set_dpoint_solve();

    double X1() const;
    double Y1() const;
    double X2() const;
    double Y2() const;
    dpoint Solve_p1() const;
    dpoint Solve_p2() const;
    bool valid() const { return is_valid; }

    void clear();

private:
    dpoint p1;
    dpoint p2;
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
    bool is_valid = false;
};
