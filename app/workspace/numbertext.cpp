/*
 * Each conversion reads 0 on failure, and the two floating-point ones also read 0 on a non-finite
 * result.
 */
#include "numbertext.h"

#include <cmath>

float NumberText::finiteFloat(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

double NumberText::finiteDouble(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int NumberText::decimalInt(const QString &text)
{
    bool ok = false;
    // Base fixed at 10, so "0x10" fails and reads 0.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}
