/*
 * Copies a sieve into a compact hole list, with each hole's squared span worked out once, and then
 * decides passages against that list. Each encounter moves the private cursor to the next hole and
 * compares a drawn level with that hole's pass probability. Outcomes that are already fixed only
 * advance the caller's counter, so the counter and the cursor move exactly as they would if every
 * encounter drew. The cursor starts where the mesh's own cursor stands.
 */
#include "holepassage.h"

#include "meshcursor.h"
#include "passprobability.h"
#include "sievedraw.h"

#include <limits>

HolePassage::HolePassage(const GranudistSquareMesh &mesh)
    : cursor(mesh.cursor)
    , widest(-std::numeric_limits<double>::infinity())
{
    holes.reserve(mesh.holes.size());
    for (const GranudistSquareMeshHole &hole : mesh.holes) {
        holes.append({hole.size, passprobability::spanSquare(hole.size, hole.wire)});
        // widest lets closedFor refuse any size above every hole without working out a
        // probability.
        if (hole.size > widest)
            widest = hole.size;
    }
    // Slot 0 is filled but never read, because draw only gives levels 1..100.
    for (int level = 0; level <= sievedraw::levelCount; ++level)
        levelValues[level] = sievedraw::scale(0.0, 1.0, level);
}

bool HolePassage::closedFor(double size) const
{
    // A hole of NaN width never passes anything, so it cannot open the sieve either.
    if (holes.isEmpty() || size > widest)
        return true;
    for (const Hole &hole : holes) {
        if (!passprobability::neverPasses(
                passprobability::throughHole(hole.width, size, hole.spanSq)))
            return false;
    }
    return true;
}

bool HolePassage::encounter(double size, int &randomCount)
{
    return passes(size, 1, randomCount) == 1;
}

int HolePassage::passes(double size, int trials, int &randomCount)
{
    if (holes.isEmpty()) {
        skip(trials, randomCount);
        return 0;
    }
    // Locals keep counter and cursor in registers through the loop.
    int count = randomCount;
    int at = cursor;
    int passed = 0;
    const int holeCount = holes.size();
    const Hole *hole = holes.constData();
    for (int i = 0; i < trials; ++i) {
        at = meshcursor::next(at, holeCount);
        const double p = passprobability::throughHole(hole[at].width, size, hole[at].spanSq);
        if (passprobability::alwaysPasses(p)) {
            sievedraw::advance(count);
            ++passed;
        } else if (passprobability::neverPasses(p)) {
            sievedraw::advance(count);
        } else if (levelValues[sievedraw::draw(count)] <= p) {
            ++passed;
        }
    }
    randomCount = count;
    cursor = at;
    return passed;
}

void HolePassage::skip(int trials, int &randomCount)
{
    if (trials <= 0)
        return;
    if (holes.isEmpty())
        cursor = 0;
    else
        cursor = meshcursor::advance(cursor, holes.size(), trials);
    sievedraw::skip(randomCount, trials);
}

int HolePassage::cursorPosition() const
{
    return cursor;
}

void HolePassage::setCursor(int position)
{
    cursor = position;
}
