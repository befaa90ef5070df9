/*
 * acquire stores the set, ring and target, then runs set_affected_particles. That step keeps the
 * members whose centre lies within a band beyond the ring and on the chosen side.
 * set_result_single_particle then takes the one with the smallest gap to the ring. The accessors
 * give empty vectors unless valid. acquire does not clear, so nearest and its index stay from an
 * earlier call when nothing is found.
 */
#include "find_affected_particles_by_round.h"

#include "discfall_functions.h"
#include "member_selection.h"

void find_affected_particles_by_round::acquire(QVector<sphere_2D> members, sphere_2D circle,
                                               dpoint centre, double R, int sideCode)
{
    set = members;
    set_size = members.size();
    // Side codes outside -1..1 become 0, which keeps only members whose x equals the centre's x
    // exactly.
    side = sideCode >= -1 && sideCode <= 1 ? sideCode : 0;
    ring_centre = centre;
    ring_radius = R;
    target_radius = circle.radius;
    outer_radius = R + 2 * target_radius;
    target = circle;
    set_affected_particles();
}

void find_affected_particles_by_round::set_affected_particles()
{
    found.clear();
    found_indexes.clear();
    for (int i = 0; i < set.size(); ++i) {
        const sphere_2D &member = set.at(i);
        const double d = distance(ring_centre, member.center);
        const double x = member.center.x;
        const bool onSide = side == -1  ? x < ring_centre.x
                            : side == 1 ? x > ring_centre.x
                                        : x == ring_centre.x;
        // Keeps centres with member.r + R <= d < member.r + R + 2 * target.r. For R = 1, a target
        // radius of 0.5 and a member radius of 1, this is 2 <= d < 4.
        if (member.radius + ring_radius <= d && d < member.radius + outer_radius && onSide) {
            found_indexes.append(i);
        }
    }
    found = membersAt(set, found_indexes);
    found_count = found.size();
    is_valid = found_count != 0;
    if (is_valid) {
        set_result_single_particle();
    }
}

void find_affected_particles_by_round::set_result_single_particle()
{
    int best = -1;
    double bestGap = 0.0;
    for (int k = 0; k < found.size(); ++k) {
        const sphere_2D &member = found.at(k);
        // The gap is non-negative by the band test; strict < keeps the first of equal gaps.
        const double gap = distance(ring_centre, member.center) - ring_radius - member.radius;
        if (best < 0 || gap < bestGap) {
            best = k;
            bestGap = gap;
        }
    }
    if (best >= 0) {
        nearest = found.at(best);
        // nearest_index is the position in the original set, not in found.
        nearest_index = found_indexes.at(best);
    }
}

QVector<sphere_2D> find_affected_particles_by_round::Affected_particles() const
{
    return is_valid ? found : QVector<sphere_2D>();
}

QVector<int> find_affected_particles_by_round::Affected_particles_num() const
{
    return is_valid ? found_indexes : QVector<int>();
}

void find_affected_particles_by_round::WARN_wrong_input()
{
    // Only flips the flag; the stored results remain but the accessors hide them.
    is_valid = false;
}

void find_affected_particles_by_round::clear()
{
    set_size = 0;
    found_count = 0;
    side = 0;
    nearest_index = 0;
    nearest.clear();
    target_radius = 0.0;
    ring_radius = 0.0;
    outer_radius = 0.0;
    ring_centre.clear();
    is_valid = false;
    found_indexes.clear();
    set.clear();
    found.clear();
    target.clear();
}
