/*
 * Finds resting spots for circles in a rectangular zone. Alpha_square_zone_Emin walks consecutive
 * pairs of a chain of circles. For each pair it intersects the two circles, each grown by the
 * falling radius, through two_2D_sphere_cross. It returns the first intersection point that keeps
 * clear of the walls x = 0 and x = W and the floor y = 0, and that also meets the next circle's
 * grown circle. alpha_touch_spheres drops the first circle onto the floor, then appends later
 * circles only while a column search finds a placed member beneath them.
 */
#include "discfall.h"
#include "find_affected_particles_by_x_zone.h"
#include "two_2d_sphere_cross.h"

#include <cmath>

QVector<double> Discfall::Alpha_square_zone_Emin(double D, double, QVector<double> xs,
                                                 QVector<double> ys, QVector<double> ds,
                                                 double W) const
{
    // Mismatched lengths, or fewer than three circles, give an empty vector; so does a chain with
    // no qualifying point.
    if (xs.size() != ys.size() || xs.size() != ds.size() || xs.size() < 3) {
        return {};
    }
    const double r = D / 2;
    // A point qualifies when it lies at least r from x = 0, x = W and y = 0 by absolute distance,
    // and cross_node reports 2 against the next circle grown by r.
    const auto qualifies = [&](dpoint p, int next) {
        return std::abs(p.x) >= r && std::abs(p.x - W) >= r && std::abs(p.y) >= r
               && cross_node(p.x, p.y, r, xs.at(next), ys.at(next), ds.at(next) / 2 + r) == 2;
    };
    for (int i = 0; i + 2 < xs.size(); ++i) {
        const double r1 = ds.at(i) / 2 + r;
        const double r2 = ds.at(i + 1) / 2 + r;
        if (cross_node(xs.at(i), ys.at(i), r1, xs.at(i + 1), ys.at(i + 1), r2) != 2) {
            continue;
        }
        two_2D_sphere_cross cross;
        cross.acquire(xs.at(i), ys.at(i), r1, xs.at(i + 1), ys.at(i + 1), r2);
        const dpoint p1 = cross.Solve_p1();
        const dpoint p2 = cross.Solve_p2();
        const bool first = qualifies(p1, i + 2);
        const bool second = qualifies(p2, i + 2);
        if (first && second) {
            // When both points qualify, the lower one wins; on equal y, p1 is kept.
            const dpoint lower = p2.y < p1.y ? p2 : p1;
            return {lower.x, lower.y};
        }
        if (first) {
            return {p1.x, p1.y};
        }
        if (second) {
            return {p2.x, p2.y};
        }
    }
    return {};
}

QVector<sphere_2D> Discfall::alpha_touch_spheres(QVector<sphere_2D> circles, zone_square zone) const
{
    QVector<sphere_2D> placed;
    // An inverted zone or an empty input yields an empty pile.
    if (zone.X1() > zone.X2() || zone.Y1() > zone.Y2() || circles.isEmpty()) {
        return placed;
    }
    for (int i = 0; i < circles.size(); ++i) {
        sphere_2D circle = circles.at(i);
        // Every circle starts with its top at Y2; only the first is then moved down to rest on Y1,
        // and later ones are stored at the top.
        circle.move_y(zone.Y2() - circle.radius);
        if (i == 0) {
            circle.move_y(zone.Y1() + circle.radius);
            placed.append(circle);
            continue;
        }
        find_affected_particles_by_x_zone column;
        column.acquire(placed, circle);
        // The first circle whose column holds no placed member ends the loop, so it and all later
        // circles are left out.
        if (!column.valid()) {
            break;
        }
        placed.append(circle);
    }
    return placed;
}
