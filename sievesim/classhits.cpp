#include "classhits.h"

#include "granudistparallel.h"

#include <algorithm>
#include <climits>

namespace {

// Encounters worth a piece of their own: some 10 us of work, a few times what it costs to
// hand a piece to another thread.
constexpr qint64 smallestPiece = 4096;

} // namespace

ClassHits::ClassHits(const HolePassage &passage, Classes classes)
    : classes(classes)
    , walker(passage)
{
    splitByCost();
    const std::size_t pieces = static_cast<std::size_t>(pieceCount());
    const std::size_t count = static_cast<std::size_t>(classes.count);
    termsOf[0].resize(count);
    if (pieces > 1) {
        starts.resize(pieces);
        piecePassages.assign(pieces, PiecePassage{passage});
        termsOf[1].resize(count);
    }
}

// Pieces of about equal cost, in encounters: every class costs about one for its terms, a
// closed class one more for its skip, an open one a draw per encounter. A class without an
// amount never holds one again.
void ClassHits::splitByCost()
{
    std::vector<qint64> costs(static_cast<std::size_t>(classes.count), 1);
    qint64 totalCost = 0;
    const qint64 openCost = std::max(classes.trials, 1);
    for (int i = 0; i < classes.count; ++i) {
        if (classes.remaining[i].y() != 0)
            costs[i] += classes.closed->at(i) ? 1 : openCost;
        totalCost += costs[i];
    }
    const int pieces = GranudistParallel::pieceCount(totalCost, smallestPiece);
    const double pieceCost = static_cast<double>(totalCost) / pieces;
    bounds.assign(1, 0);
    holding.assign(1, 0);
    qint64 cost = 0;
    for (int i = 0; i < classes.count; ++i) {
        cost += costs[i];
        if (classes.remaining[i].y() != 0)
            ++holding.back();
        const int cutsMade = static_cast<int>(bounds.size());
        if (cutsMade < pieces && static_cast<double>(cost) >= pieceCost * cutsMade) {
            bounds.push_back(i + 1);
            holding.push_back(0);
        }
    }
    bounds.push_back(classes.count);
}

int ClassHits::pieceCount() const
{
    return static_cast<int>(bounds.size()) - 1;
}

void ClassHits::run(int hits, HolePassage &passage, int &randomCount, const CloseHit &closeHit)
{
    if (pieceCount() > 1) {
        runSplit(hits, passage, randomCount, closeHit);
        return;
    }
    Terms *terms = termsOf[0].data();
    for (int hit = 0; hit < hits; ++hit) {
        sieveClasses(0, classes.count, passage, randomCount, terms);
        close(terms, closeHit);
    }
}

// Piece 0 of every job closes the hit before, from the terms that hit left; the other
// pieces sieve the classes and leave their terms in the other buffer.
void ClassHits::runSplit(int hits, HolePassage &passage, int &randomCount, const CloseHit &closeHit)
{
    const int pieces = pieceCount();
    for (int hit = 0; hit < hits; ++hit) {
        placePieces(passage, randomCount);
        Terms *sieved = termsOf[hit % 2].data();
        const Terms *closing = hit > 0 ? termsOf[(hit + 1) % 2].data() : nullptr;
        GranudistParallel::forEachPiece(pieces + 1, [&](int job) {
            if (job == 0) {
                if (closing != nullptr)
                    close(closing, closeHit);
                return;
            }
            const int p = job - 1;
            HolePassage &own = piecePassages[static_cast<std::size_t>(p)].passage;
            own.setCursor(starts[p].cursor);
            int pieceRandomCount = starts[p].randomCount;
            holding[p] = sieveClasses(bounds[p], bounds[p + 1], own, pieceRandomCount, sieved);
        });
    }
    if (hits > 0)
        close(termsOf[(hits - 1) % 2].data(), closeHit);
}

// The counter and cursor at which each piece starts; passage and counter move on to where
// the whole hit leaves them.
void ClassHits::placePieces(HolePassage &passage, int &randomCount)
{
    walker.setCursor(passage.cursorPosition());
    for (std::size_t p = 0; p < starts.size(); ++p) {
        starts[p] = {walker.cursorPosition(), randomCount};
        skipClasses(holding[p], randomCount);
    }
    passage.setCursor(walker.cursorPosition());
}

// The loop over classes itself; gives the number of classes that still hold an amount.
int ClassHits::sieveClasses(int begin, int end, HolePassage &passage, int &randomCount,
                            Terms *terms) const
{
    QPointF *remaining = classes.remaining;
    QPointF *passed = classes.passed;
    const int trials = classes.trials;
    int stillHolding = 0;
    for (int i = begin; i < end; ++i) {
        const double amount = remaining[i].y();
        if (amount != 0) {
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
        // The shares are weighted by the size itself.
        terms[i] = {remaining[i].x() * remaining[i].y(), passed[i].x() * passed[i].y()};
    }
    return stillHolding;
}

// Moves the walker's cursor and the counter on as `holdingClasses` classes of `trials`
// encounters each would.
void ClassHits::skipClasses(qint64 holdingClasses, int &randomCount)
{
    for (qint64 left = holdingClasses * classes.trials; left > 0;) {
        const int part = static_cast<int>(std::min<qint64>(left, INT_MAX));
        walker.skip(part, randomCount);
        left -= part;
    }
}

void ClassHits::close(const Terms *terms, const CloseHit &closeHit) const
{
    double retainedSum = 0.0;
    double passedSum = 0.0;
    for (int i = 0; i < classes.count; ++i) {
        retainedSum += terms[i].retained;
        passedSum += terms[i].passed;
    }
    closeHit(retainedSum, passedSum);
}
