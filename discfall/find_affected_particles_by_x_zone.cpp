/*
 * acquire clears all state, stores the set and target, then selects the members whose centre lies
 * horizontally closer to the target's centre than the sum of their radii. The object is valid only
 * when at least one member is found, and the accessors return empty vectors otherwise.
 */
#include "find_affected_particles_by_x_zone.h"

#include "member_selection.h"

void find_affected_particles_by_x_zone::acquire(QVector<sphere_2D> members, sphere_2D circle)
{
    // Clearing first means nothing from an earlier acquire survives.
    clear();
    set = members;
    set_size = members.size();
    target = circle;
    set_affected_particles();
}

void find_affected_particles_by_x_zone::set_affected_particles()
{
    found.clear();
    found_indexes.clear();
    target_radius = target.radius;
    const double x = target.center.x;
    for (int i = 0; i < set.size(); ++i) {
        const sphere_2D &member = set.at(i);
        const double dx = member.center.x - x;
        const double reach = member.radius + target_radius;
        // Comparing squares avoids sqrt and abs. For radii 1 and 0.5 with dx = 1.5, 2.25 < 2.25
        // fails, so that member is left out.
        if (dx * dx < reach * reach) {
            found_indexes.append(i);
        }
    }
    found = membersAt(set, found_indexes);
    found_count = found.size();
    is_valid = found_count != 0;
}

QVector<sphere_2D> find_affected_particles_by_x_zone::Affected_particles() const
{
    return is_valid ? found : QVector<sphere_2D>();
}

QVector<int> find_affected_particles_by_x_zone::Affected_particles_num() const
{
    return is_valid ? found_indexes : QVector<int>();
}

void find_affected_particles_by_x_zone::WARN_wrong_input()
{
    is_valid = false;
}

void find_affected_particles_by_x_zone::clear()
{
    set_size = 0;
    found_count = 0;
    target_radius = 0.0;
    is_valid = false;
    found_indexes.clear();
    set.clear();
    found.clear();
    target.clear();
}
