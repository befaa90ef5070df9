/*
 * Test calculation that computes the Rosin-Rammler weight fraction between two sizes. The
 * constructor installs its catalogue item and task name and connects toStarted to calculate.
 * calculate records its thread and call count, checks the inputs, reads them in SI and writes the
 * fraction, the range point and the bounds list.
 */
#include "rangefraction.h"

#include "runhubtestsupport.h"

#include <cmath>

RangeFraction::RangeFraction(const QString &task)
{
    info = catalogueItem(task);
    taskName = task;
    connect(this, &RunhubFunction::toStarted, this, &RangeFraction::calculate);
}

AUTH_INF RangeFraction::catalogueItem(const QString &task)
{
    const QString um = QStringLiteral("um");
    // Four inputs; shape has empty units because it is dimensionless.
    AUTH_INF item = calculationItem(QStringLiteral("PSD-Range"), task,
                                    {setsForm(QStringLiteral("size"), um, um),
                                     setsForm(QStringLiteral("shape"), QString(), QString()),
                                     setsForm(QStringLiteral("lower"), um, um),
                                     setsForm(QStringLiteral("upper"), um, um)});
    // The outputs exercise three setResult kinds: a single number, a point with "um|um" units and
    // a multi list.
    item.output_results = {
        setsForm(QStringLiteral("fraction"), QString(), QString()),
        setsForm(QStringLiteral("range"), QStringLiteral("um|um"), QStringLiteral("um|um"),
                 QStringLiteral("true")),
        setsForm(QStringLiteral("bounds"), um, um, QStringLiteral("true")),
    };
    return item;
}

VData RangeFraction::parameters(double sizeUm, double shape, double lowerUm, double upperUm)
{
    const QString um = QStringLiteral("um");
    // shape gets no Unit entry, so findValue reads it with an empty unit.
    return {{QStringLiteral("Attribute/size"), sizeUm}, {QStringLiteral("Unit/size"), um},
            {QStringLiteral("Attribute/shape"), shape},  {QStringLiteral("Attribute/lower"), lowerUm},
            {QStringLiteral("Unit/lower"), um},          {QStringLiteral("Attribute/upper"), upperUm},
            {QStringLiteral("Unit/upper"), um}};
}

void RangeFraction::calculate()
{
    // Both counters are set before the check, so a test sees the thread and the call even when
    // verification fails.
    calculatedIn = QThread::currentThread();
    ++calculations;
    if (!isBeforeRun())
        return;
    const double size = findValue(QStringLiteral("size"));
    const double shape = findValue(QStringLiteral("shape"));
    const double lower = findValue(QStringLiteral("lower"));
    const double upper = findValue(QStringLiteral("upper"));
    // The retained share is exp(-(x/size)^shape); the fraction between the bounds is
    // retained(lower) minus retained(upper). With size 100, shape 1, lower 100 and upper 200 this
    // gives e^-1 - e^-2 ≈ 0.3679 - 0.1353 = 0.2325.
    const double retained = std::exp(-std::pow(lower / size, shape));
    const double passing = std::exp(-std::pow(upper / size, shape));
    setResult(QStringLiteral("fraction"), retained - passing);
    setResult(QStringLiteral("range"), QPointF(lower, upper));
    setResult(QStringLiteral("bounds"), QVector<double>{lower, upper});
    isAfterRun();
}
