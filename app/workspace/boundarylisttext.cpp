/*
 * Splits on commas, keeping empty fields, which read as 0; "1e-6,2e-6,5e-6" gives (1e-6,2e-6) and
 * (2e-6,5e-6), and text without a comma gives no range.
 */
#include "boundarylisttext.h"

#include "numbertext.h"

#include <QStringList>

QVector<QPointF> BoundaryListText::ranges(const QString &text)
{
    const QStringList fields = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    QVector<double> boundaries;
    boundaries.reserve(fields.size());
    for (const QString &field : fields)
        boundaries.append(NumberText::finiteDouble(field));

    QVector<QPointF> ranges;
    for (int i = 1; i < boundaries.size(); ++i)
        ranges.append(QPointF(boundaries.at(i - 1), boundaries.at(i)));
    return ranges;
}
