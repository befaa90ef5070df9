/*
 * Settles circles into a rectangle by building a PileIndex over the pile and handing each circle
 * to a SlideDownRun. arrange grows one index as it goes, so each circle sees the ones settled
 * before it. settle instead builds a fresh index from the given pile on every call. Both feed the
 * same Counters, so counters() adds up the work of all calls.
 */
#include "slide_down_deposition.h"

#include "pile_index.h"
#include "slide_down_run.h"

#include <algorithm>
#include <cmath>

namespace {

PileIndex::Search indexSearch(SlideDownDeposition::PileSearch search)
{
    return search == SlideDownDeposition::PileSearch::Grid ? PileIndex::Search::Grid
                                                           : PileIndex::Search::FullScan;
}

// A cell twice the largest usable radius keeps every neighbour query to a few cells.
double cellSizeFor(const QVector<sphere_2D> &circles, double extraRadius)
{
    // A non-finite or negative extra radius counts as zero. With radii 0.5 and 1.5 and no extra,
    // the cell is 3. An empty set with no extra gives 0.
    double largest = std::isfinite(extraRadius) ? std::max(extraRadius, 0.0) : 0.0;
    for (const sphere_2D &c : circles) {
        if (std::isfinite(c.radius) && c.radius > largest) {
            largest = c.radius;
        }
    }
    return 2.0 * largest;
}

} // namespace

SlideDownDeposition::SlideDownDeposition(double pi, PileSearch search)
    : pi(pi)
    , search(search)
{}

QVector<sphere_2D> SlideDownDeposition::arrange(const QVector<sphere_2D> &circles, zone_square zone)
{
    // The index starts empty and grows only through the add below, so a circle sees only those
    // settled before it.
    PileIndex pile(indexSearch(search), zone, cellSizeFor(circles, 0.0), circles.size());
    SlideDownRun run(pile, zone, pi, work);
    QVector<sphere_2D> settled = circles;
    for (sphere_2D &circle : settled) {
        circle = run.settle(circle, true);
        // Failed circles stay in the result at their start position but are kept out of the pile.
        if (!circle.failed) {
            pile.add(circle);
        }
    }
    return settled;
}

sphere_2D SlideDownDeposition::settle(const QVector<sphere_2D> &pile, sphere_2D circle,
                                      zone_square zone, bool fromTop)
{
    // The new circle's radius is included because it may be larger than any pile member.
    PileIndex index(indexSearch(search), zone, cellSizeFor(pile, circle.radius), pile.size());
    for (const sphere_2D &member : pile) {
        index.add(member);
    }
    SlideDownRun run(index, zone, pi, work);
    return run.settle(circle, fromTop);
}
