#pragma once

#include "discfall_export.h"
#include "sphere_2d.h"

#include <QVector>

// The members of a set in the column of a target circle: those whose
// horizontal extent overlaps the target's (touching does not count).
class DISCFALL_EXPORT find_affected_particles_by_x_zone
{
public:
    void acquire(QVector<sphere_2D> set, sphere_2D target);
    void set_affected_particles();

    QVector<sphere_2D> Affected_particles() const;
    QVector<int> Affected_particles_num() const;
    bool valid() const { return is_valid; }
    void WARN_wrong_input();

    void clear();

private:
    int set_size = 0;
    int found_count = 0;
    double target_radius = 0.0;
    bool is_valid = false;
    QVector<int> found_indexes;
    QVector<sphere_2D> set;
    QVector<sphere_2D> found;
    sphere_2D target;
};
