/*
 * Splits the text into non-empty lines, then each line on commas; the kind code is a plain base-10
 * integer, the other three fields go through the finite check.
 */
#include "peaklines.h"

#include <QStringList>

#include <cmath>

VPeakDistribution PeakLines::read(const QString &text)
{
    VPeakDistribution peaks;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() != 4)
            continue;
        VPeak peak;
        peak.fraction = singlePrecisionField(fields.at(0));
        // A kind code that fails to convert is 0.
        peak.mode = fields.at(1).toInt(nullptr, 10);
        peak.value = singlePrecisionField(fields.at(2));
        peak.shape = singlePrecisionField(fields.at(3));
        peaks.append(peak);
    }
    return peaks;
}

double PeakLines::singlePrecisionField(const QString &field)
{
    bool ok = false;
    // Read in single precision and then widened, so each value carries only float precision.
    const float number = field.toFloat(&ok);
    // Qt reads "nan" and "inf" as numbers; they would poison every curve.
    return ok && std::isfinite(number) ? static_cast<double>(number) : 0.0;
}
