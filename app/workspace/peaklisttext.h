#pragma once

#include "vpeak.h"
#include "vpeakdistribution.h"

#include <QString>
#include <QStringList>

#include <optional>

// The text form of a peak list: items separated by ":", each item four fields
// separated by "," (fraction, kind code, size in metres, shape). The peak text
// box holds the same items one per line.
class PeakListText
{
public:
    // Every item, empty ones included, in order.
    static QStringList items(const QString &text);
    // The peak of one item; none unless it has exactly four fields.
    static std::optional<VPeak> peak(const QString &item);
    // The peaks of the items that have four fields, in item order.
    static VPeakDistribution distribution(const QStringList &items);
};
