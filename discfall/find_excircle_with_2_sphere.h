#pragma once

#include "discfall_export.h"
#include "dpoint.h"
#include "sphere_2d.h"

#include <QVector>

// The two circles of c3's radius and density that touch c1 and c2 from outside.
// Only a too large distance of c1 and c2 is rejected: circles too close for a
// solution give centres that are not numbers on a valid object.
class DISCFALL_EXPORT find_excircle_with_2_sphere
{
public:
    void acquire(sphere_2D c1, sphere_2D c2, sphere_2D c3);
    void set_result();
    // The solution nearer to p; the first one on a tie.
    dpoint return_unique_point(sphere_2D c1, sphere_2D c2, sphere_2D c3, dpoint p);
    QVector<sphere_2D> return_2_sphere() const;
    bool valid() const { return is_valid; }

    void WARN_wrong_input();
    void clear();

private:
    sphere_2D c1;
    sphere_2D c2;
    sphere_2D c3;
    sphere_2D result1;
    sphere_2D result2;
    dpoint center1;
    dpoint center2;
    bool is_valid = false;
};
