#pragma once

#include "vpeakdistribution.h"

#include <QCoreApplication>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

// The lines of the distribution report of the information page: a stamped
// title, a block per peak and a line per size range. Its texts belong to the
// workspace's translation context.
class PsdReport
{
    Q_DECLARE_TR_FUNCTIONS(UPSDResultDialog)

public:
    static QString titleLine(const QString &timeText);
    static QStringList peakLines(const VPeakDistribution &peaks);
    // Bounds are divided by umFactor (metres per micrometre); a range without a
    // fraction gets its line without one.
    static QStringList rangeLines(const QVector<QPointF> &ranges, const QVector<double> &fractions,
                                  double umFactor);

private:
    static QString kindName(int kindCode);
};
