#ifndef VPEAKDISTRIBUTION_H
#define VPEAKDISTRIBUTION_H

#include "granudist_export.h"
#include "vpeak.h"

#include <QPair>
#include <QPointF>
#include <QVector>

// The ordered peaks of one distribution; the order is the order of summation.
class GRANUDIST_EXPORT VPeakDistribution
{
public:
    VPeakDistribution();

    void acquire(QVector<VPeak> list);
    void acquire(VPeakDistribution other);
    void acquire(QVector<QPair<QPointF, QPointF>> pairs);

    // A zero peak when i lies outside the list.
    VPeak at(int i) const;
    bool isEmpty() const;
    // At least one peak and no peak of size exactly 0.
    bool isValid() const;
    QVector<VPeak> distribution() const;

    void append(VPeak peak);
    void clear();

    QVector<QPair<QPointF, QPointF>> oldDataMode() const;

private:
    QVector<VPeak> peaks;
};

#endif
