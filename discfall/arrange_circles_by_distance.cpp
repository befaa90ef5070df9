/*
 * Ranks the circles of a set by their distance from a copy of the target raised above the whole
 * set. acquire stores the inputs and then runs the steps in order: lift the target, compute the
 * centre, outer and gap distances while scanning for the extremes of the chosen mode, and sort the
 * member indexes. Each step reads fields written by the step before it. The two getters return
 * results only while is_valid holds, and only set_ranked_particles sets it to true.
 */
#include "arrange_circles_by_distance.h"

#include "discfall_functions.h"
#include "member_selection.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void arrange_circles_by_distance::acquire(QVector<sphere_2D> members, sphere_2D circle,
                                          bool rankFlag, int modeCode)
{
    set_size = members.size();
    rank = rankFlag;
    if (members.isEmpty()) {
        is_valid = false;
        return;
    }
    set = members;
    target = circle;
    // Lifting needs the set and the target stored first; it runs before the mode is checked.
    set_target_sphere_modified();
    mode = modeCode;
    // A mode outside -1..1 leaves the lifted target computed but no distances or ranking.
    if (mode < -1 || mode > 1) {
        is_valid = false;
        return;
    }
    set_distance_original();
    set_ranked_particles();
}

void arrange_circles_by_distance::set_target_sphere_modified()
{
    const double r = target.radius;
    double height = 0.0;
    for (const sphere_2D &member : qAsConst(set)) {
        // The height is the highest member top plus the target's diameter, never below 0. A member
        // topping at y = 5 with target radius 1 gives a centre at y = 7, so the target's bottom
        // sits one radius above that top.
        height = dmax(height, member.center.y + member.radius + 2 * r);
    }
    sphere_2D lifted;
    lifted.acquire(dpoint(target.center.x, height), r, target.density);
    lifted_target = lifted;
}

void arrange_circles_by_distance::set_distance_original()
{
    centre_distances.clear();
    outer_distances.clear();
    gap_distances.clear();
    const double rT = lifted_target.radius;
    for (const sphere_2D &member : qAsConst(set)) {
        const double d = distance(lifted_target.center, member.center);
        centre_distances.append(d);
        outer_distances.append(d + member.radius + rT);
        gap_distances.append(d - member.radius - rT);
    }
    if (set.isEmpty()) {
        return;
    }

    // With positive radii this start lies above member 0's value in every mode, so the first
    // comparison always takes member 0.
    const double smallestStart = centre_distances.at(0) + set.at(0).radius + lifted_target.diameter;
    largest_centre = largest_outer = largest_gap = 0.0;
    smallest_centre = smallest_outer = smallest_gap = smallestStart;
    // Both start at 0 so that they always name a member, even when no
    // distance reaches the start values.
    largest_index = 0;
    smallest_index = 0;

    // The references bind to the current mode's pair, so the scan updates only those two; the
    // other four keep their start values.
    double &largest = mode == 1 ? largest_outer : mode == -1 ? largest_gap : largest_centre;
    double &smallest = mode == 1 ? smallest_outer : mode == -1 ? smallest_gap : smallest_centre;
    const QVector<double> &values = mode_distances();
    for (int i = 0; i < values.size(); ++i) {
        // The >= and <= comparisons let a later tied member win. If every gap is negative, nothing
        // reaches the start value 0 and largest_index stays 0.
        if (values.at(i) >= largest) {
            largest = values.at(i);
            largest_index = i;
        }
        if (values.at(i) <= smallest) {
            smallest = values.at(i);
            smallest_index = i;
        }
    }
}

void arrange_circles_by_distance::set_ranked_particles()
{
    const QVector<double> &values = mode_distances();
    ranked_indexes.clear();
    ranked_distances.clear();
    ranked.clear();
    if (values.isEmpty() || values.size() != set.size()) {
        return;
    }
    QVector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = rank;
    // NaN distances go last in both directions, and stable_sort keeps input order among equal
    // values.
    std::stable_sort(order.begin(), order.end(), [&values, descending](int a, int b) {
        const double da = values.at(a);
        const double db = values.at(b);
        if (std::isnan(da) || std::isnan(db)) {
            // Returns true only when a is a number and b is NaN.
            return !std::isnan(da) && std::isnan(db);
        }
        return descending ? da > db : da < db;
    });
    // The extreme found by the scan heads the list (ties go to the later member).
    const int head = rank ? largest_index : smallest_index;
    // rotate moves only the head to the front and leaves the rest in sorted order; the head is
    // always found, since the scan indexes lie within the set.
    const auto headAt = std::find(order.begin(), order.end(), head);
    std::rotate(order.begin(), headAt, headAt + 1);

    ranked_indexes = order;
    for (int index : qAsConst(order)) {
        ranked_distances.append(values.at(index));
    }
    ranked = membersAt(set, order);
    is_valid = true;
}

QVector<sphere_2D> arrange_circles_by_distance::Ranked_particles() const
{
    return is_valid ? ranked : QVector<sphere_2D>();
}

QVector<int> arrange_circles_by_distance::Ranked_original_class() const
{
    return is_valid ? ranked_indexes : QVector<int>();
}

// Only clears validity; the stored results remain, but the getters return empty vectors.
void arrange_circles_by_distance::WARN_wrong_input()
{
    is_valid = false;
}

// Mode 1 selects outer, -1 gap, and any other value centre distances.
const QVector<double> &arrange_circles_by_distance::mode_distances() const
{
    if (mode == 1) {
        return outer_distances;
    }
    if (mode == -1) {
        return gap_distances;
    }
    return centre_distances;
}
