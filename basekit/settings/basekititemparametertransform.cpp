/*
 * Converts parameter values between typed vectors and their text lists. Parsing is lenient: a
 * number that does not parse becomes 0. The group functions map a vector of groups to keys "0",
 * "1", … and back, sorting those keys by value so order survives past ten groups. multiplication2D
 * picks a text form from the parameter's object name, scales every field by its factor and returns
 * an invalid QVariant for anything it cannot scale.
 */
#include "basekititemparametertransform.h"

#include <algorithm>

namespace {

const QChar separator = QLatin1Char('|');

QString numberText(double v)
{
    // Six significant digits: 999999.4 gives "999999", 123456.7 gives "123457" and 1e6 gives
    // "1e+06".
    return QString::number(v, 'g', 6);
}

bool isDecimal(const QString &text)
{
    // Only ASCII digits count, with no sign, so "-1" sorts among the text keys.
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// Decimal keys by value, then every other key in text order; equal values
// written with different leading zeros fall back to text order.
bool groupKeyLess(const QString &a, const QString &b)
{
    const bool aDecimal = isDecimal(a);
    const bool bDecimal = isDecimal(b);
    // A decimal key comes before any other key.
    if (aDecimal != bDecimal)
        return aDecimal;
    if (!aDecimal)
        return a < b;
    auto significant = [](const QString &text) {
        int start = 0;
        // The last character is always kept, so "000" reduces to "0" rather than to nothing.
        while (start < text.size() - 1 && text.at(start) == QLatin1Char('0'))
            ++start;
        return text.mid(start);
    };
    const QString da = significant(a);
    const QString db = significant(b);
    // Fewer significant digits mean a smaller value: "9" comes before "10", since a length of 1 is
    // less than 2.
    if (da.size() != db.size())
        return da.size() < db.size();
    if (da != db)
        return da < db;
    // "07" and "7" have the same value, and full text order ("07" < "7") keeps the ordering
    // strict.
    return a < b;
}

} // namespace

QStringList BasekitItemParameterTransform::from_array(QVector<double> values) const
{
    QStringList texts;
    texts.reserve(values.size());
    for (double v : values)
        texts.append(numberText(v));
    return texts;
}

QStringList BasekitItemParameterTransform::from_array(QVector<int> values) const
{
    QStringList texts;
    texts.reserve(values.size());
    for (int v : values)
        texts.append(QString::number(v));
    return texts;
}

QVector<double> BasekitItemParameterTransform::to_array(QStringList texts) const
{
    QVector<double> values;
    values.reserve(texts.size());
    for (const QString &text : texts)
        values.append(text.toDouble());
    return values;
}

QStringList BasekitItemParameterTransform::from_2Dpoints(QVector<QPointF> points) const
{
    QStringList texts;
    texts.reserve(points.size());
    for (const QPointF &p : points)
        texts.append(numberText(p.x()) + separator + numberText(p.y()));
    return texts;
}

QStringList BasekitItemParameterTransform::from_2Dpoints(QVector<QPoint> points) const
{
    QStringList texts;
    texts.reserve(points.size());
    for (const QPoint &p : points)
        texts.append(QString::number(p.x()) + separator + QString::number(p.y()));
    return texts;
}

QVector<QPointF> BasekitItemParameterTransform::to_2Dpoints(QStringList texts) const
{
    QVector<QPointF> points;
    for (const QString &text : texts) {
        const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
        // The first entry without exactly two parts ends the list, and every entry after it is
        // lost. Empty parts still parse, as 0: "3|" gives (3, 0).
        if (parts.size() != 2)
            break;
        points.append(QPointF(parts.at(0).toDouble(), parts.at(1).toDouble()));
    }
    return points;
}

QStringList BasekitItemParameterTransform::from_XDpoints(QVector<QStringList> rows) const
{
    QStringList texts;
    texts.reserve(rows.size());
    for (const QStringList &row : rows)
        texts.append(row.join(separator));
    return texts;
}

QVector<QStringList> BasekitItemParameterTransform::to_XDpoints(QStringList texts) const
{
    QVector<QStringList> rows;
    rows.reserve(texts.size());
    // An empty text splits to {""}, not to an empty row.
    for (const QString &text : texts)
        rows.append(text.split(separator, Qt::KeepEmptyParts));
    return rows;
}

QVector<QVector<QStringList>>
BasekitItemParameterTransform::to_multiGroup(QMap<QString, QVariant> groups) const
{
    QStringList keys = groups.keys();
    // QMap gives keys in text order ("1", "10", "2"), and sorting restores numeric order.
    std::sort(keys.begin(), keys.end(), groupKeyLess);
    QVector<QVector<QStringList>> result;
    result.reserve(keys.size());
    for (const QString &key : keys)
        result.append(to_XDpoints(groups.value(key).toStringList()));
    return result;
}

QMap<QString, QVariant>
BasekitItemParameterTransform::from_multiGroup(QVector<QVector<QStringList>> groups) const
{
    QMap<QString, QVariant> result;
    // Keys are the group positions, which to_multiGroup sorts back into place.
    for (int i = 0; i < groups.size(); ++i)
        result.insert(QString::number(i), QVariant(from_XDpoints(groups.at(i))));
    return result;
}

QVariant BasekitItemParameterTransform::multiplication2D(VParameter *parameter, QVariant value,
                                                         QVector<double> factors) const
{
    if (!parameter || factors.isEmpty())
        return QVariant();
    if (!parameter->isMulti())
        return QVariant(factors.at(0) * value.toDouble());

    const QString objectName = parameter->parameterObjectName();
    // Names are compared exactly, so "qvector<double>" falls through to an invalid result.
    if (objectName == QLatin1String("QVector<float>")
        || objectName == QLatin1String("QVector<double>")
        || objectName == QLatin1String("QVector<int>")) {
        QVector<double> numbers = to_array(value.toStringList());
        for (double &v : numbers)
            v *= factors.at(0);
        return QVariant(from_array(numbers));
    }
    if (objectName == QLatin1String("QVector<QPointF>")
        || objectName == QLatin1String("QVector<QPoint>")) {
        // Points take the first factor for x and the second for y.
        if (factors.size() < 2)
            return QVariant();
        QVector<QPointF> points = to_2Dpoints(value.toStringList());
        for (QPointF &p : points)
            p = QPointF(factors.at(0) * p.x(), factors.at(1) * p.y());
        return QVariant(from_2Dpoints(points));
    }
    if (objectName == QLatin1String("QVector<QStringList>")) {
        QVector<QStringList> rows = to_XDpoints(value.toStringList());
        // An empty list is refused.
        if (rows.isEmpty())
            return QVariant();
        for (QStringList &row : rows) {
            // Each field has its own factor. A row longer than the factor list refuses the whole
            // value, while a shorter row uses the leading factors: "1|2|3" with factors 10, 100
            // and 1000 gives "10|200|3000", and "4" gives "40".
            if (row.size() > factors.size())
                return QVariant();
            for (int j = 0; j < row.size(); ++j)
                row[j] = numberText(factors.at(j) * row.at(j).toDouble());
        }
        return QVariant(from_XDpoints(rows));
    }
    return QVariant();
}
