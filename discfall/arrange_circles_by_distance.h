#pragma once

#include "discfall_export.h"
#include "sphere_2d.h"

#include <QVector>

// Ranks the members of a set by their distance from a target lifted above all
// of them. Mode 0 measures centre to centre, +1 adds both radii, -1 subtracts
// them (the gap). The ranking is headed by the nearest member, or by the
// farthest when the rank flag is set.
class DISCFALL_EXPORT arrange_circles_by_distance
{
public:
    void acquire(QVector<sphere_2D> set, sphere_2D target, bool rank, int mode);
    void set_target_sphere_modified();
    void set_distance_original();
    void set_ranked_particles();

    QVector<sphere_2D> Ranked_particles() const;
    QVector<int> Ranked_original_class() const;
    bool valid() const { return is_valid; }
    void WARN_wrong_input();

private:
    const QVector<double> &mode_distances() const;

    int set_size = 0;
    int largest_index = 0;
    int smallest_index = 0;
    int mode = 0;
    double largest_centre = 0.0;
    double smallest_centre = 0.0;
    double largest_outer = 0.0;
    double smallest_outer = 0.0;
    double largest_gap = 0.0;
    double smallest_gap = 0.0;
    bool rank = false;
    bool is_valid = false;
    sphere_2D target;
    sphere_2D lifted_target;
    QVector<int> ranked_indexes;
    QVector<double> ranked_distances;
    QVector<sphere_2D> set;
    QVector<sphere_2D> ranked;
    QVector<double> outer_distances;
    QVector<double> gap_distances;
    QVector<double> centre_distances;
};
