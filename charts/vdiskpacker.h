#pragma once

#include "vcharts_export.h"
#include "vparticle.h"

#include <QVector>

#include <random>

// Random sequential addition of disks into a rectangle: largest first, each
// disk tries a bounded number of random spots and is left out when all of them
// touch a disk already placed. Neighbours are found through a grid hash.
class VCHARTS_EXPORT VDiskPacker
{
public:
    VDiskPacker(double width, double height, int attemptsPerDisk);

    // Disks lie wholly inside the rectangle and never overlap (touching is
    // allowed). The result is in placing order, largest first; a rectangle with
    // a side that is not a positive finite number takes no disk.
    QVector<VParticle> pack(QVector<double> diameters, std::mt19937 &generator) const;

private:
    double width;
    double height;
    int attempts;
};
