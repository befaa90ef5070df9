#include "classhit.h"

#include "granudistparallel.h"

#include <algorithm>
#include <climits>

namespace {

// Encounters worth a piece of their own: some 10 us of work, a few times what it costs to
// hand a piece to another thread.
constexpr qint64 smallestPiece = 4096;

} // namespace

ClassHit::ClassHit(const HolePassage &passage, Classes classes)
    : classes(classes)
    , walker(passage)
{
    splitByCost();
    const std::size_t pieces = bounds.size() - 1;
    starts.resize(pieces);
    if (pieces > 1)
        piecePassages.assign(pieces, passage);
}

// Pieces of about equal cost: a closed class costs one skip, an open one a draw per
// encounter, and a class without an amount nothing, as it never holds one again.
void ClassHit::splitByCost()
{
    std::vector<qint64> costs(static_cast<std::size_t>(classes.count));
    qint64 totalCost = 0;
    const qint64 openCost = std::max(classes.trials, 1);
    for (int i = 0; i < classes.count; ++i) {
        if (classes.remaining[i].y() != 0)
            costs[i] = classes.closed->at(i) ? 1 : openCost;
        totalCost += costs[i];
    }
    const int pieces = GranudistParallel::pieceCount(totalCost, smallestPiece);
    const double pieceCost = static_cast<double>(totalCost) / pieces;
    bounds.assign(1, 0);
    holding.assign(1, 0);
    qint64 cost = 0;
    for (int i = 0; i < classes.count; ++i) {
        cost += costs[i];
        if (costs[i] != 0)
            ++holding.back();
        const int cutsMade = static_cast<int>(bounds.size());
        if (cutsMade < pieces && static_cast<double>(cost) >= pieceCost * cutsMade) {
            bounds.push_back(i + 1);
            holding.push_back(0);
        }
    }
    bounds.push_back(classes.count);
}

void ClassHit::run(HolePassage &passage, int &randomCount)
{
    const int pieces = static_cast<int>(bounds.size()) - 1;
    if (pieces == 1) {
        sieveClasses(0, classes.count, passage, randomCount);
        return;
    }
    walker.setCursor(passage.cursorPosition());
    int count = randomCount;
    for (int p = 0; p < pieces; ++p) {
        starts[p] = {walker.cursorPosition(), count};
        skipClasses(walker, holding[p], count);
    }
    GranudistParallel::forEachPiece(pieces, [this](int p) {
        HolePassage &own = piecePassages[static_cast<std::size_t>(p)];
        own.setCursor(starts[p].cursor);
        int pieceRandomCount = starts[p].randomCount;
        holding[p] = sieveClasses(bounds[p], bounds[p + 1], own, pieceRandomCount);
    });
    passage.setCursor(walker.cursorPosition());
    randomCount = count;
}

// The loop over classes itself; gives the number of classes that still hold an amount.
int ClassHit::sieveClasses(int begin, int end, HolePassage &passage, int &randomCount) const
{
    QPointF *remaining = classes.remaining;
    QPointF *passed = classes.passed;
    const int trials = classes.trials;
    int stillHolding = 0;
    for (int i = begin; i < end; ++i) {
        const double amount = remaining[i].y();
        if (amount == 0)
            continue;
        const double size = remaining[i].x();
        int passes = 0;
        if (classes.closed->at(i))
            passage.skip(trials, randomCount);
        else
            passes = passage.passes(size, trials, randomCount);
        const double share = static_cast<double>(passes) / trials;
        remaining[i].setY((1 - share) * amount);
        passed[i].setY(passed[i].y() + share * amount);
        if (remaining[i].y() != 0)
            ++stillHolding;
    }
    return stillHolding;
}

// Moves cursor and counter on as `holdingClasses` classes of `trials` encounters each would.
void ClassHit::skipClasses(HolePassage &walker, qint64 holdingClasses, int &randomCount) const
{
    for (qint64 left = holdingClasses * classes.trials; left > 0;) {
        const int part = static_cast<int>(std::min<qint64>(left, INT_MAX));
        walker.skip(part, randomCount);
        left -= part;
    }
}
