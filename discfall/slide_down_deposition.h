#pragma once

#include "discfall_export.h"
#include "sphere_2d.h"
#include "zone_square.h"

#include <QVector>

#include <cstdint>

// Drops circles one after another into an axis-parallel rectangle. Each circle
// starts at the top in its own column (its x clamped so that it fits between
// the walls), falls onto the highest circle below it, and rolls over that
// circle in arc steps whose turn grows by pi/32 per step until it rests on the
// floor, against a wall or in the cradle of two circles. When it cannot rest,
// it starts again from its landing height, between the walls, without the
// circle it rolled on and without everything reaching as high as itself.
//
// A resting place that would overlap the pile or leave the rectangle is passed
// over. A floor place beyond the wall the circle rolls toward becomes the place
// where its orbit meets that wall; a floor or wall place that overlaps a circle
// becomes the cradle of that circle and the one rolled on. When no place is
// left, the rolling goes on. A restart that starts inside circles it left out
// judges its places by the circles in view only; the final check still uses
// the whole pile.
//
// A start that overlaps the pile moves to the first free place on its row,
// scanning from the right wall to the left one.
//
// Every placed circle lies inside the rectangle and overlaps no other placed
// circle (both up to a relative 1e-9). A circle that cannot be placed comes
// back at its start position (its input position when it cannot even start),
// has `failed` set and is not part of the pile: a radius that is not positive,
// a value that is not finite, a circle wider or taller than the rectangle, an
// inverted rectangle, a start that overlaps the pile with no free place on its
// row, a rolling step that cannot be computed, or a drop that still ends where
// it would overlap the pile (a restart no longer sees the circles it left out,
// so it can fall through them).
//
// The pile search runs over a uniform grid; the full scan decides identically
// and serves as the plain reference.
class DISCFALL_EXPORT SlideDownDeposition
{
public:
    enum class PileSearch { Grid, FullScan };

    struct Counters
    {
        std::int64_t restarts = 0;
        std::int64_t rollingSteps = 0;
        std::int64_t pairTests = 0;
        std::int64_t failed = 0;
    };

    explicit SlideDownDeposition(double pi = 3.1415926, PileSearch search = PileSearch::Grid);

    // One settled circle per input, in input order, radii as given.
    QVector<sphere_2D> arrange(const QVector<sphere_2D> &circles, zone_square zone);

    // Settles one circle on a given pile; fromTop lifts it to the top first.
    sphere_2D settle(const QVector<sphere_2D> &pile, sphere_2D circle, zone_square zone,
                     bool fromTop);

    // Work done since construction.
    Counters counters() const { return work; }

private:
    double pi;
    PileSearch search;
    Counters work;
};
