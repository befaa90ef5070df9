/*
 * Carries out one drop at a time against a shared PileIndex. settle checks and positions the
 * circle, highestContact finds the member it lands on, and roll walks it round that member in arc
 * steps, using moveToSupport, isSoundRest and choose to find a resting place. A Restart narrows
 * the view (heightLimit and excludedInDrop stamped with the drop number) before the next fall.
 * settle resets that view at the start of each call, and candidates is a scratch buffer refilled
 * by every pile query. All work is tallied in the caller's Counters.
 */
#include "slide_down_run.h"

#include "circular_arc_to_cal_sphere_core.h"
#include "clearance.h"
#include "discfall_functions.h"
#include "find_excircle_with_2_sphere.h"
#include "floor_rest.h"
#include "sphere_y_direction_fall_touch_sphere.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// After 63 arc steps with no resting place, roll reports Restart.
constexpr int kRollingSteps = 63;
// The row is split into 100 intervals, so 101 positions are tried.
constexpr int kRowPoints = 100;

// Rounding slack of the grid bounds, far below any geometric distance.
constexpr double kBoundSlack = 1e-9;

// Returns -1 when the circle lies right of the hit (roll selects the right wall X2) and 1 when it
// lies left. A circle straight above is settled by the hit's class number: even gives 1, odd gives
// -1.
int rollingDirection(const sphere_2D &circle, const sphere_2D &hit)
{
    if (circle.center.x > hit.center.x) {
        return -1;
    }
    if (circle.center.x < hit.center.x) {
        return 1;
    }
    return std::abs(hit.class_number) % 2 == 0 ? 1 : -1;
}

} // namespace

SlideDownRun::SlideDownRun(PileIndex &pile, zone_square zone, double pi,
                           SlideDownDeposition::Counters &work)
    : pile(pile)
    , zone(zone)
    , pi(pi)
    , work(work)
{}

// The slack scales with the largest magnitude in play. For a zone of 0..100, r = 1 and a largest
// pile radius of 1.5, the scale is 100 and the margin is 1e-7.
double SlideDownRun::margin(double r) const
{
    const double scale = std::max({std::abs(zone.X1()), std::abs(zone.X2()), std::abs(zone.Y1()),
                                   std::abs(zone.Y2()), r + pile.largestRadius()});
    return kBoundSlack * scale;
}

bool SlideDownRun::fits(const sphere_2D &circle) const
{
    const double r = circle.radius;
    const bool finite = std::isfinite(zone.X1()) && std::isfinite(zone.X2())
                        && std::isfinite(zone.Y1()) && std::isfinite(zone.Y2())
                        && std::isfinite(circle.center.x) && std::isfinite(circle.center.y)
                        && std::isfinite(r);
    // An inverted zone gives a negative width or height, so no positive radius passes.
    return finite && r > 0.0 && 2.0 * r <= zone.X2() - zone.X1()
           && 2.0 * r <= zone.Y2() - zone.Y1();
}

bool SlideDownRun::inView(int index) const
{
    const sphere_2D &member = pile.member(index);
    // A member counts as excluded only when its stamp equals the current drop number. Raising drop
    // thus clears every exclusion without touching the vector.
    return member.center.y + member.radius < heightLimit
           && excludedInDrop[static_cast<size_t>(index)] != drop;
}

sphere_2D SlideDownRun::settle(sphere_2D circle, bool fromTop)
{
    if (!fits(circle)) {
        circle.failed = true;
        ++work.failed;
        return circle;
    }
    circle.failed = false;
    const double r = circle.radius;
    // The start is clamped and lifted before it is recorded, so a failed circle comes back at this
    // adjusted place rather than at its input.
    keepBetweenWalls(circle);
    if (fromTop) {
        circle.move_y(zone.Y2() - r);
    }
    const dpoint start = circle.center;

    ++drop;
    // Members added since the last call get stamp 0, which never equals drop after the increment
    // above.
    excludedInDrop.resize(static_cast<size_t>(pile.size()), 0);
    heightLimit = std::numeric_limits<double>::infinity();
    restRulesByView = false;

    for (;;) {
        // A start that overlaps the view is moved along its row. With no free place the drop ends,
        // and failed is already set.
        if (!isClearOfView(circle.center, r) && !moveToClearRow(circle)) {
            break;
        }
        bool columnEmpty = false;
        const int hit = highestContact(circle, columnEmpty);
        if (columnEmpty) {
            circle.move_y(zone.Y1() + r);
            break;
        }
        // Members reached the column, yet no height compared above minus infinity.
        if (hit < 0) {
            circle.failed = true;
            break;
        }
        sphere_y_direction_fall_touch_sphere contact;
        contact.acquire(pile.member(hit), circle);
        circle.move(contact.return_move());
        // A landing below the floor means the floor is met first, so the circle rests there.
        if (circle.center.y < zone.Y1() + r) {
            circle.move_y(zone.Y1() + r);
            break;
        }
        const double landing = circle.center.y;
        const Roll outcome = roll(circle, hit);
        if (outcome != Roll::Restart) {
            break;
        }
        ++work.restarts;
        excludedInDrop[static_cast<size_t>(hit)] = drop;
        const double top = landing + r;
        // Anything whose top reaches the circle's landing top leaves the view, as does the member
        // just rolled on. Then y = top - r puts the circle back at its landing height.
        heightLimit = std::min(heightLimit, top);
        circle.move_y(top - r);
        // A restart is a new drop: rolling may have carried the circle past a wall.
        keepBetweenWalls(circle);
        // Started inside circles it left out, the drop can only tunnel on: from here
        // only the circles in view judge its resting places, and the final check decides.
        if (!restRulesByView && !isSoundRest(circle.center, r, false)) {
            restRulesByView = true;
        }
    }

    // This check uses the whole pile, not the view. A drop that tunnelled through left-out circles
    // fails here and returns to start.
    if (!isPlaceable(circle)) {
        circle.move(start);
        circle.failed = true;
        ++work.failed;
    }
    return circle;
}

void SlideDownRun::keepBetweenWalls(sphere_2D &circle) const
{
    const double r = circle.radius;
    circle.move_x(std::min(std::max(circle.center.x, zone.X1() + r), zone.X2() - r));
}

bool SlideDownRun::isClearOfView(dpoint p, double r)
{
    // Any member overlapping a circle of radius r at p has its centre within r plus the largest
    // radius of p, so this box finds every candidate.
    const double reach = r + pile.largestRadius() + margin(r);
    pile.collect(p.x - reach, p.x + reach, p.y - reach, p.y + reach, candidates);
    for (const int j : candidates) {
        if (!inView(j)) {
            continue;
        }
        ++work.pairTests;
        if (!isClearOf(pile.member(j), p, r)) {
            return false;
        }
    }
    return true;
}

bool SlideDownRun::moveToClearRow(sphere_2D &circle)
{
    const double r = circle.radius;
    const double y = circle.center.y;
    const dpoint fromRight(zone.X2() - r, y);
    const dpoint toLeft(zone.X1() + r, y);
    for (int i = 0; i <= kRowPoints; ++i) {
        const dpoint p = pointOnRow(fromRight, toLeft, kRowPoints, i);
        if (isClearOfView(p, r)) {
            circle.move(p);
            return true;
        }
    }
    circle.failed = true;
    return false;
}

int SlideDownRun::highestContact(const sphere_2D &circle, bool &columnEmpty)
{
    const double r = circle.radius;
    const double x = circle.center.x;
    const double slack = margin(r);
    const double reach = r + pile.largestRadius() + slack;
    double best = -std::numeric_limits<double>::infinity();
    int hit = -1;
    columnEmpty = true;
    // Members in view have their top, and so their centre, below the height limit.
    const int firstBand =
        std::min(pile.highestBand(x - reach, x + reach), pile.bandAt(heightLimit));
    for (int band = firstBand; band >= 0; --band) {
        // A landing centre can lie no higher than a member's top plus reach. Once the best height
        // beats that bound for this band, no lower band can win.
        if (hit >= 0 && pile.bandTop(band) + reach + slack < best) {
            break;
        }
        pile.collectBand(band, x - reach, x + reach, candidates);
        for (const int j : candidates) {
            if (!inView(j)) {
                continue;
            }
            ++work.pairTests;
            const sphere_2D &member = pile.member(j);
            const double dx = member.center.x - x;
            const double reachSum = member.radius + r;
            // Only members that horizontally overlap the falling circle (strictly) can be hit on a
            // straight fall.
            if (!(dx * dx < reachSum * reachSum)) {
                continue;
            }
            columnEmpty = false;
            sphere_y_direction_fall_touch_sphere contact;
            contact.acquire(member, circle);
            const double height = contact.return_move().y;
            // On equal heights the lower index wins. This makes the grid and full-scan searches
            // pick the same member whatever order the candidates come in.
            if (height > best || (height == best && j < hit)) {
                best = height;
                hit = j;
            }
        }
    }
    return hit;
}

SlideDownRun::Roll SlideDownRun::roll(sphere_2D &circle, int hit)
{
    const sphere_2D hitCircle = pile.member(hit);
    const double r = circle.radius;
    const int direction = rollingDirection(circle, hitCircle);
    const double wallX = direction == -1 ? zone.X2() : zone.X1();
    // This equals pi/64 of the summed diameters, which is pi/32 of the orbit radius r_hit + r. For
    // two unit circles, step = 4·pi/64 ≈ 0.196 on an orbit of radius 2. The offset k·step grows
    // with k.
    const double step = (hitCircle.diameter + circle.diameter) * pi * 0.015625;

    for (int k = 1; k <= kRollingSteps; ++k) {
        ++work.rollingSteps;
        const dpoint stepStart = circle.center;
        // With coincident centres the orbit has no defined direction.
        if (stepStart.x == hitCircle.center.x && stepStart.y == hitCircle.center.y) {
            circle.failed = true;
            return Roll::Failed;
        }
        circular_arc_to_cal_sphere_core arc;
        arc.acquire(hitCircle.center, stepStart, k * step, direction);
        const dpoint next = arc.return_point();
        if (!isFinite(next)) {
            circle.failed = true;
            return Roll::Failed;
        }
        circle.move(next);

        Slot twoSupports;
        Slot edge;
        int support = -1;
        if (moveToSupport(circle, hit, support, circle.center)) {
            twoSupports.take(circle.center);
        }
        // A wall within one radius wins over the floor, so nearFloor is tested only away from that
        // wall.
        const bool nearWall = std::abs(circle.center.x - wallX) < r;
        const bool nearFloor = !nearWall && std::abs(circle.center.y - zone.Y1()) < r;
        const dpoint onFloor =
            nearFloor ? floorRestPoint(hitCircle.center, stepStart, r, zone.Y1(), direction)
                      : circle.center;
        // A floor place beyond the wall ahead means the orbit meets that wall first.
        const bool pastWall =
            direction == -1 ? onFloor.x + r > zone.X2() : onFloor.x - r < zone.X1();
        if (nearWall || (nearFloor && pastWall)) {
            edge.take(arc.return_point_x_wall(r, wallX, direction));
        } else if (nearFloor) {
            edge.take(onFloor);
        }
        // A place that overlaps the pile or leaves the zone is no resting place. At the
        // wall or on the floor the member in the way is met first: it is a second support.
        if (edge.set) {
            circle.move(edge.at);
            if (!isSoundRest(circle.center, r, restRulesByView)) {
                edge.set = false;
                // Of the two cradles, the one met first lies nearer to where the step began.
                if (moveToSupport(circle, hit, support, stepStart)) {
                    twoSupports.take(circle.center);
                }
            }
        }
        // A cradle that overlaps another member or leaves the zone is dropped.
        if (twoSupports.set && !isSoundRest(twoSupports.at, r, restRulesByView)) {
            twoSupports.set = false;
        }
        if (twoSupports.set || edge.set) {
            return choose(circle, twoSupports, edge, hit, support);
        }
    }
    // No step found a sound place, so the caller narrows the view and drops again.
    return Roll::Restart;
}

bool SlideDownRun::moveToSupport(sphere_2D &circle, int hit, int &support, dpoint firstChoice)
{
    const sphere_2D &hitCircle = pile.member(hit);
    const double r = circle.radius;
    const double reach = r + pile.largestRadius() + margin(r);
    bool moved = false;
    int after = -1;
    bool rescan = true;
    while (rescan) {
        rescan = false;
        const dpoint p = circle.center;
        pile.collect(p.x - reach, p.x + reach, p.y - reach, p.y + reach, candidates);
        for (const int j : candidates) {
            // Only indices above the last support are tried after a move. Each rescan therefore
            // advances, and the loop ends after at most one move per member.
            if (j <= after || j == hit || !inView(j)) {
                continue;
            }
            ++work.pairTests;
            const sphere_2D &member = pile.member(j);
            if (!(distance(member.center, circle.center) <= member.radius + r)) {
                continue;
            }
            find_excircle_with_2_sphere tangent;
            // The first cradle is the one nearer firstChoice. After a move, the one nearer the
            // circle's current centre is taken.
            const dpoint place = tangent.return_unique_point(hitCircle, member, circle,
                                                             moved ? circle.center : firstChoice);
            if (!tangent.valid() || !isFinite(place)) {
                continue;
            }
            circle.move(place);
            support = j;
            moved = true;
            after = j;
            rescan = true;
            break;
        }
    }
    return moved;
}

SlideDownRun::Roll SlideDownRun::choose(sphere_2D &circle, const Slot &twoSupports,
                                        const Slot &edge, int hit, int support) const
{
    // The edge place is preferred unless the two-support cradle lies strictly higher.
    if (edge.set && (!twoSupports.set || edge.at.y >= twoSupports.at.y)) {
        circle.move(edge.at);
        return Roll::Rest;
    }
    const double x = circle.center.x;
    const double fromHit = x - pile.member(hit).center.x;
    const double fromSupport = x - pile.member(support).center.x;
    // The circle rests only when its x lies between (or on) the two supports' centres. With the
    // hit at x = 0 and the support at 3, x = 1.5 gives a product below zero and the circle rests.
    // At x = 4 both differences are positive, so it restarts.
    if (fromHit * fromSupport <= 0.0) {
        circle.move(twoSupports.at);
        return Roll::Rest;
    }
    return Roll::Restart;
}

bool SlideDownRun::isPlaceable(const sphere_2D &circle)
{
    return !circle.failed && isFinite(circle.center)
           && isSoundRest(circle.center, circle.radius, false);
}

bool SlideDownRun::isSoundRest(dpoint c, double r, bool viewOnly)
{
    // The zone slack scales with the zone's coordinates and extents, independent of the circle.
    const double slack =
        kClearanceSlack
        * std::max({std::abs(zone.X1()), std::abs(zone.X2()), std::abs(zone.Y1()),
                    std::abs(zone.Y2()), zone.X2() - zone.X1(), zone.Y2() - zone.Y1()});
    // The circle's box must lie within the zone widened by the slack on every side.
    const bool inside = c.x - r >= zone.X1() - slack && c.x + r <= zone.X2() + slack
                        && c.y - r >= zone.Y1() - slack && c.y + r <= zone.Y2() + slack;
    if (!inside) {
        return false;
    }
    const double reach = r + pile.largestRadius() + margin(r);
    pile.collect(c.x - reach, c.x + reach, c.y - reach, c.y + reach, candidates);
    for (const int j : candidates) {
        // viewOnly skips members outside the current view, so circles left out by a restart cannot
        // reject the place.
        if (viewOnly && !inView(j)) {
            continue;
        }
        ++work.pairTests;
        if (!isClearOf(pile.member(j), c, r)) {
            return false;
        }
    }
    return true;
}
