/*
 * Wraps an ordered list of peaks: it is replaced whole by acquire, grown by append and read by
 * index or as pairs.
 */
#include "vpeakdistribution.h"

VPeakDistribution::VPeakDistribution() = default;

void VPeakDistribution::acquire(QVector<VPeak> list)
{
    peaks = list;
}

void VPeakDistribution::acquire(VPeakDistribution other)
{
    peaks = other.peaks;
}

void VPeakDistribution::acquire(QVector<QPair<QPointF, QPointF>> pairs)
{
    // Clearing first makes this replace the list; an empty input leaves it empty.
    peaks.clear();
    peaks.reserve(pairs.size());
    for (const auto &pair : pairs)
        peaks.append(VPeak(pair));
}

VPeak VPeakDistribution::at(int i) const
{
    // Any index outside the list, negative or too large, gives a default all-zero peak instead of
    // failing.
    if (i < 0 || i >= peaks.size())
        return VPeak();
    return peaks.at(i);
}

bool VPeakDistribution::isEmpty() const
{
    return peaks.isEmpty();
}

bool VPeakDistribution::isValid() const
{
    if (peaks.isEmpty())
        return false;
    for (const VPeak &peak : peaks) {
        // Only an exact zero fails; negative sizes pass.
        if (peak.value == 0.0)
            return false;
    }
    return true;
}

QVector<VPeak> VPeakDistribution::distribution() const
{
    return peaks;
}

void VPeakDistribution::append(VPeak peak)
{
    peaks.append(peak);
}

void VPeakDistribution::clear()
{
    peaks.clear();
}

QVector<QPair<QPointF, QPointF>> VPeakDistribution::oldDataMode() const
{
    QVector<QPair<QPointF, QPointF>> pairs;
    pairs.reserve(peaks.size());
    for (const VPeak &peak : peaks)
        pairs.append(peak.oldDataMode());
    return pairs;
}
