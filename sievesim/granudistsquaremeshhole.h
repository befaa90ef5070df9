#ifndef GRANUDISTSQUAREMESHHOLE_H
#define GRANUDISTSQUAREMESHHOLE_H

#include "sievesim_export.h"

// One square hole of a sieve; widths in micrometres.
class SIEVESIM_EXPORT GranudistSquareMeshHole
{
public:
    double nominal = 0.0;
    double spare = 0.0;
    double size = 0.0;
    double wire = 0.0;
    int index = 0;

    double areaHoleUM() const;
    // Area of the hole with half the wire on each side, in single precision steps.
    double areaUnitUM() const;
};

#endif
