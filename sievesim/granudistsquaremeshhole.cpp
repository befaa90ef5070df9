#include "granudistsquaremeshhole.h"

double GranudistSquareMeshHole::areaHoleUM() const
{
    return size * size;
}

double GranudistSquareMeshHole::areaUnitUM() const
{
    const float cell = static_cast<float>(0.5 * wire + size);
    return static_cast<float>(static_cast<double>(cell) * static_cast<double>(cell));
}
