#pragma once

#include "runhubfunction.h"

#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

// Weight fraction of a Rosin-Rammler peak between two sizes, with the range
// handed back as a point and as a list. Parameters: size, shape, lower, upper.
class RangeFraction : public RunhubFunction
{
public:
    explicit RangeFraction(const QString &task = QStringLiteral("RR-Range"));

    static AUTH_INF catalogueItem(const QString &task = QStringLiteral("RR-Range"));
    static VData parameters(double sizeUm, double shape, double lowerUm, double upperUm);

    std::atomic<QThread *> calculatedIn{nullptr};
    std::atomic<int> calculations{0};

private:
    void calculate();
};
