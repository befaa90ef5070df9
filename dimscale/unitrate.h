#pragma once

#include "dimscale_export.h"

#include <QString>

// A unit name with the rate of the prefix that was taken off it.
struct DIMSCALE_EXPORT UnitRate
{
    QString name;
    double rate = 1;
};
