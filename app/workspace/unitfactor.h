#pragma once

#include <QString>

#include <optional>

class Dimscale;
class QDoubleSpinBox;

// Factors to SI of the units that spin boxes and code rows carry.
class UnitFactor
{
public:
    // The single-precision factor widened to double; none when it is 0 or not
    // finite (an unknown word gives NaN), since no value can be taken through it.
    static std::optional<double> usable(const Dimscale &converter, const QString &unit);
    // A spin box's unit is its suffix without blanks: " um" gives "um".
    static QString ofSpinBox(const QDoubleSpinBox &box);
};
