#ifndef HOLEPASSAGE_H
#define HOLEPASSAGE_H

#include "granudistsquaremesh.h"

#include <QVector>

#include <array>

// A sieving run's own copy of the sieve, prepared for encounters (internal to the library).
// Each encounter moves the cursor to the next hole and takes one draw of the random source;
// where the outcome is fixed the counter advances without drawing.
class HolePassage
{
public:
    explicit HolePassage(const GranudistSquareMesh &mesh);

    // True when no hole lets a particle of this size through at any level.
    bool closedFor(double size) const;
    // One encounter of a particle with the next hole.
    bool encounter(double size, int &randomCount);
    // `trials` encounters of particles of one size; the number that pass.
    int passes(double size, int trials, int &randomCount);
    // `trials` encounters known to fail: cursor and counter move on as they would.
    void skip(int trials, int &randomCount);

    // The hole met last; a copy placed at another cursor takes up encounters from there.
    int cursorPosition() const;
    void setCursor(int position);

private:
    struct Hole
    {
        double width;
        float spanSq;
    };

    QVector<Hole> holes;
    int cursor;
    double widest;
    // The value of each level 1..100 on (0, 1], looked up instead of divided per encounter.
    std::array<double, 101> levelValues;
};

#endif
