#pragma once

#include "discfall_export.h"
#include "dpoint.h"
#include "sphere_2d.h"

#include <QVector>

// The members of a set whose gap to a circle of radius R about a centre is
// below the target's diameter, on one side of the centre (-1 left, +1 right,
// 0 straight above or below), and the nearest of them.
class DISCFALL_EXPORT find_affected_particles_by_round
{
public:
    void acquire(QVector<sphere_2D> set, sphere_2D target, dpoint centre, double R, int side);
    void set_affected_particles();
    void set_result_single_particle();

    // The last nearest member found, whether or not the last acquire found one.
    sphere_2D nearest_particle() const { return nearest; }
    int nearest_particle_num() const { return nearest_index; }
    QVector<sphere_2D> Affected_particles() const;
    QVector<int> Affected_particles_num() const;
    bool valid() const { return is_valid; }
    void WARN_wrong_input();

    void clear();

private:
    int set_size = 0;
    int found_count = 0;
    int side = 0;
    int nearest_index = 0;
    sphere_2D nearest;
    double target_radius = 0.0;
    double ring_radius = 0.0;
    double outer_radius = 0.0;
    dpoint ring_centre;
    bool is_valid = false;
    QVector<int> found_indexes;
    QVector<sphere_2D> set;
    QVector<sphere_2D> found;
    sphere_2D target;
};
