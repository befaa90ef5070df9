#ifndef CLASSHIT_H
#define CLASSHIT_H

#include "holepassage.h"

#include <QPointF>
#include <QVector>
#include <QtGlobal>

#include <vector>

// The hits of one class-form sieving run (internal to the library). In a hit every class
// that holds an amount meets the sieve `trials` times, each encounter moving the draw
// counter and the hole cursor on by one; so the counter and cursor at which a class starts
// follow from the classes before it, and the classes are split into pieces that run on
// several threads, each piece taking its classes one after another as a single loop would.
class ClassHit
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

    ClassHit(const HolePassage &passage, Classes classes);

    // One hit over all classes: amounts, counter and cursor come out as from one loop over
    // the classes in order.
    void run(HolePassage &passage, int &randomCount);

private:
    struct Start
    {
        int cursor;
        int randomCount;
    };

    void splitByCost();
    int sieveClasses(int begin, int end, HolePassage &passage, int &randomCount) const;
    void skipClasses(HolePassage &walker, qint64 holdingClasses, int &randomCount) const;

    Classes classes;
    // Pieces as class ranges [bounds[p], bounds[p + 1]), fixed for the run.
    std::vector<int> bounds;
    // Classes of each piece that hold an amount at the start of the next hit.
    std::vector<qint64> holding;
    std::vector<Start> starts;
    std::vector<HolePassage> piecePassages;
    HolePassage walker;
};

#endif
