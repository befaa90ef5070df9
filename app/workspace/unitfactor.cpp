/*
 * Turns unit words into SI factors through Dimscale, refusing factors that are zero or not finite,
 * and reads a spin box's unit from its suffix.
 */
#include "unitfactor.h"

#include "dimscale.h"

#include <QDoubleSpinBox>

#include <cmath>

std::optional<double> UnitFactor::usable(const Dimscale &converter, const QString &unit)
{
    const double factor = converter.toSI(unit);
    if (factor == 0.0 || !std::isfinite(factor))
        return std::nullopt;
    return factor;
}

QString UnitFactor::ofSpinBox(const QDoubleSpinBox &box)
{
    return box.suffix().remove(QLatin1Char(' '));
}
