/*
 * Parses the colon-separated peak-list text into VPeak values. items() splits the text, peak()
 * reads the four comma fields of one item, and distribution() keeps the items that parse, in their
 * order. A malformed item is dropped on its own and does not fail the whole list.
 */
#include "peaklisttext.h"

#include "numbertext.h"

QStringList PeakListText::items(const QString &text)
{
    return text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
}

std::optional<VPeak> PeakListText::peak(const QString &item)
{
    const QStringList fields = item.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Three or five fields give no peak, so "0.5,0,3e-05" is skipped, while "0.5,0,3e-05," still
    // has four fields, the last one empty.
    if (fields.size() != 4)
        return std::nullopt;
    // Fraction, size and shape are single-precision numbers held as doubles.
    VPeak peak;
    peak.fraction = NumberText::finiteFloat(fields.at(0));
    peak.mode = NumberText::decimalInt(fields.at(1));
    peak.value = NumberText::finiteFloat(fields.at(2));
    peak.shape = NumberText::finiteFloat(fields.at(3));
    return peak;
}

VPeakDistribution PeakListText::distribution(const QStringList &items)
{
    VPeakDistribution peaks;
    for (const QString &item : items) {
        if (const auto onePeak = peak(item))
            peaks.append(*onePeak);
    }
    return peaks;
}
