/*
 * Writes a calculation's results into its parameter set, converted from SI by dividing through the
 * factor of the unit in the output definition. Each setResult overload looks up the name with
 * findResultSet and drops the value when the definition's kind does not match: a single number, a
 * one-part list, or a point with two-part units. Otherwise it stores both the Result and Unit
 * entries through writeResult. Point units are "x|y" strings split at the bar.
 */
#include "runhubfunction.h"

#include "dimscale.h"
#include "vinisettings.h"

#include <QStringList>

#include <climits>
#include <cmath>

namespace {

const QChar unitSeparator = QLatin1Char('|');

// Even an empty unit counts as one part; "um|um" counts as two.
int partCount(const QString &unit)
{
    return unit.split(unitSeparator).size();
}

// Factor of a one-part unit, or of the first and last part of a point's unit.
float factorOf(const QString &unit)
{
    return Dimscale().toSI(unit);
}

bool isPointDefinition(const VParameter &definition)
{
    // A point needs the multi flag and two-part units in both unit slots.
    return definition.isMulti() && partCount(definition.unit().first) == 2
           && partCount(definition.unit().second) == 2;
}

// Truncates toward zero, clamped to the int range.
int clampedInt(float value)
{
    // 2147483648.0f is exactly 2^31; INT_MAX itself has no float form, so anything at or above
    // 2^31 clamps to INT_MAX.
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

void RunhubFunction::writeResult(const QString &name, const QVariant &value, const QString &unit)
{
    // Edits a view of para and assigns its data back; that assignment is the only place results
    // enter para.
    VIniSettings view(para);
    view.setValue(QStringLiteral("Result/") + name, value);
    view.setValue(QStringLiteral("Unit/") + name, unit);
    para = view.data();
}

void RunhubFunction::setResult(QString name, double value)
{
    const VParameter definition = findResultSet(name);
    if (definition.isMulti())
        return;
    const QString unit = definition.unit().first;
    // The SI value is divided by the unit's factor, so 0.002 with a factor of 0.001 is stored as
    // 2.
    writeResult(name, value / static_cast<double>(factorOf(unit)), unit);
}

void RunhubFunction::setResult(QString name, QVector<double> values)
{
    const VParameter definition = findResultSet(name);
    const QString unit = definition.unit().first;
    if (!definition.isMulti() || partCount(unit) != 1 || partCount(definition.unit().second) != 1)
        return;
    const double factor = factorOf(unit);
    QStringList texts;
    // List elements are stored as text with six significant digits, so 1.23456789 becomes
    // "1.23457".
    for (const double v : values)
        texts.append(QString::number(v / factor, 'g', 6));
    writeResult(name, texts, unit);
}

void RunhubFunction::setResult(QString name, QPointF point)
{
    const VParameter definition = findResultSet(name);
    if (!isPointDefinition(definition))
        return;
    const QStringList parts = definition.unit().first.split(unitSeparator);
    // x uses the first unit part and y the last.
    const QPointF converted(point.x() / static_cast<double>(factorOf(parts.first())),
                            point.y() / static_cast<double>(factorOf(parts.last())));
    writeResult(name, converted, parts.first() + unitSeparator + parts.last());
}

void RunhubFunction::setResult(QString name, QPoint point)
{
    const VParameter definition = findResultSet(name);
    if (!isPointDefinition(definition))
        return;
    const QStringList parts = definition.unit().first.split(unitSeparator);
    // The division runs in float, so large coordinates lose precision before clamping; 16777217
    // becomes 16777216.
    const float x = static_cast<float>(point.x()) / factorOf(parts.first());
    const float y = static_cast<float>(point.y()) / factorOf(parts.last());
    // No integer stands for NaN, so such a result is not written at all.
    if (std::isnan(x) || std::isnan(y))
        return;
    writeResult(name, QPoint(clampedInt(x), clampedInt(y)),
                parts.first() + unitSeparator + parts.last());
}

void RunhubFunction::setResult(QString name, QVector<QPointF> points)
{
    const VParameter definition = findResultSet(name);
    if (!isPointDefinition(definition))
        return;
    const QStringList parts = definition.unit().first.split(unitSeparator);
    const float fx = factorOf(parts.first());
    const float fy = factorOf(parts.last());
    QVector<QPointF> converted;
    converted.reserve(points.size());
    for (const QPointF &p : points) {
        // Each coordinate is narrowed to float before dividing, then widened back to double.
        converted.append(QPointF(static_cast<double>(static_cast<float>(p.x()) / fx),
                                 static_cast<double>(static_cast<float>(p.y()) / fy)));
    }
    writeResult(name, transform.from_2Dpoints(converted),
                parts.first() + unitSeparator + parts.last());
}
