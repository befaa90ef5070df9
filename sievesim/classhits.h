#ifndef CLASSHITS_H
#define CLASSHITS_H

#include "holepassage.h"

#include <QPointF>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <vector>

// The hits of one class-form sieving run (internal to the library). In a hit every class
// that holds an amount meets the sieve `trials` times, each encounter moving the draw
// counter and the hole cursor on by one; so the counter and cursor at which a class starts
// follow from the classes before it, and the classes are split into pieces that run on
// several threads, each piece taking its classes one after another as a single loop would.
// The size-weighted sums that close a hit run in class order beside the next hit.
class ClassHits
{
public:
    struct Classes
    {
        QPointF *remaining;
        QPointF *passed;
        const QVector<bool> *closed;
        int count;
        int trials;
    };

    // Receives the sums over the classes, in class order, of size times remaining amount and
    // of size times passed amount, once per hit and in the order of the hits, on whichever
    // thread closes the hit (never two at once).
    using CloseHit = std::function<void(double retainedSum, double passedSum)>;

    ClassHits(const HolePassage &passage, Classes classes);

    // Amounts, counter and cursor come out as from one loop over the classes per hit.
    void run(int hits, HolePassage &passage, int &randomCount, const CloseHit &closeHit);

private:
    struct Start
    {
        int cursor;
        int randomCount;
    };

    // A piece's own copy of the passage on cache lines of its own (two, for the prefetcher
    // that fetches lines in pairs): a passage writes its cursor after every class, and a
    // neighbour's lines written so often would slow every encounter of the piece beside it.
    struct alignas(128) PiecePassage
    {
        HolePassage passage;
    };

    // Each class's size times its remaining and its passed amount after a hit.
    struct Terms
    {
        double retained;
        double passed;
    };

    void splitByCost();
    int pieceCount() const;
    void runSplit(int hits, HolePassage &passage, int &randomCount, const CloseHit &closeHit);
    void placePieces(HolePassage &passage, int &randomCount);
    int sieveClasses(int begin, int end, HolePassage &passage, int &randomCount,
                     Terms *terms) const;
    void skipClasses(qint64 holdingClasses, int &randomCount);
    void close(const Terms *terms, const CloseHit &closeHit) const;

    Classes classes;
    // Pieces as class ranges [bounds[p], bounds[p + 1]), fixed for the run.
    std::vector<int> bounds;
    // Classes of each piece that hold an amount at the start of the next hit.
    std::vector<qint64> holding;
    std::vector<Start> starts;
    std::vector<PiecePassage> piecePassages;
    HolePassage walker;
    // The terms of the hit being closed and of the hit being sieved, in turn.
    std::vector<Terms> termsOf[2];
};

#endif
