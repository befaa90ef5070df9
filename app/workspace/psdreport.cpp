/*
 * Formats the distribution report as lines of text: a title carrying the given time, a numbered
 * block for each peak and one line for each size range. On the way it converts metres to
 * micrometres and fractions to percent, and every number goes through number() with six
 * significant digits.
 */
#include "psdreport.h"

#include <QVector>

namespace {

QString number(double value)
{
    // 'g' with six digits drops trailing zeros, so a size of 3.5e-05 m times 1e6 prints as "35".
    return QString::number(value, 'g', 6);
}

constexpr double micrometresPerMetre = 1000000.0;

} // namespace

QString PsdReport::titleLine(const QString &timeText)
{
    return timeText + QLatin1Char(' ') + tr("Particle Size Distribution Factors: ");
}

QStringList PsdReport::peakLines(const VPeakDistribution &peaks)
{
    QStringList lines;
    const QVector<VPeak> list = peaks.distribution();
    for (int i = 0; i < list.size(); ++i) {
        const VPeak &peak = list.at(i);
        lines << tr("Peak ") + QString::number(i + 1);
        // An unknown kind code yields an empty name, so that block simply has no mode line.
        const QString kind = kindName(peak.mode);
        if (!kind.isEmpty())
            lines << tr("Peak mode: ") + kind;
        lines << tr("Fraction: ") + number(peak.fraction * 100.0) + QStringLiteral(" %");
        lines << tr("Peak value: ") + number(peak.value * micrometresPerMetre)
                     + QStringLiteral(" um");
        // The shape of a normal peak is its standard deviation in metres.
        if (peak.mode == 1)
            lines << tr("Peak shape: ") + number(peak.shape * micrometresPerMetre)
                         + QStringLiteral(" um");
        else
            lines << tr("Peak shape: ") + number(peak.shape);
        // Two empty lines separate each peak block from the next.
        lines << QString() << QString();
    }
    return lines;
}

QStringList PsdReport::rangeLines(const QVector<QPointF> &ranges, const QVector<double> &fractions,
                                  double umFactor)
{
    // No ranges give no lines at all, not even the count line.
    if (ranges.isEmpty())
        return {};
    QStringList lines;
    lines << tr("Meshes count: ") + QString::number(ranges.size());
    for (int i = 0; i < ranges.size(); ++i) {
        const QPointF &range = ranges.at(i);
        // With umFactor 1e-6, the range (2e-05, 4e-05) prints as [20,40].
        QString line = tr("Range: ") + QLatin1Char('[') + number(range.x() / umFactor)
                       + QLatin1Char(',') + number(range.y() / umFactor) + QLatin1Char(']');
        // Ranges replaced since the last run have no fraction yet.
        if (i < fractions.size())
            line += QStringLiteral(" um ") + number(fractions.at(i) * 100.0) + QStringLiteral(" %");
        else
            line += QStringLiteral(" um");
        lines << line;
    }
    return lines;
}

QString PsdReport::kindName(int kindCode)
{
    switch (kindCode) {
    case 0:
        return tr("Rosin-Rammler Distribution");
    case 1:
        return tr("Normal Distribution");
    case 2:
        return tr("Log-Normal Distribution");
    default:
        return {};
    }
}
