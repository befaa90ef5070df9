/*
 * A hole's open area is size squared; its cell area is (size + wire / 2) squared.
 */
#include "granudistsquaremeshhole.h"

#include "singleprecision.h"

double GranudistSquareMeshHole::areaHoleUM() const
{
    return size * size;
}

double GranudistSquareMeshHole::areaUnitUM() const
{
    return singleprecision::square(0.5 * wire + size);
}
