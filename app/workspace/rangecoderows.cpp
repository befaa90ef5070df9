/*
 * Collects size ranges from the editor's code rows in a single pass. The count, minimum and
 * maximum rows set their values, and every other four-string row counts as a range. The gathered
 * ranges are returned only if they agree with the count and the bounds are ordered.
 */
#include "rangecoderows.h"

#include "numbertext.h"

namespace {

// Code rows carry micrometres; the exact constant keeps metres free of the
// single-precision "um" factor.
constexpr double micrometresPerMetre = 1000000.0;

} // namespace

std::optional<QVector<QPointF>> RangeCodeRows::ranges(const QVector<QStringList> &rows)
{
    QVector<QPointF> collected;
    int count = 0;
    // Both bounds start at -1, so if the min and max rows are both missing they stay equal and the
    // result is none.
    double minimum = -1.0;
    double maximum = -1.0;
    for (const QStringList &row : rows) {
        if (row.size() != 4)
            continue;
        const QString &key = row.at(0);
        const QString &value = row.at(1);
        if (key == QLatin1String("Ranges_Count")) {
            count = NumberText::decimalInt(value);
        } else if (key == QLatin1String("Ranges_Min")) {
            minimum = NumberText::finiteDouble(value);
        } else if (key == QLatin1String("Ranges_Max")) {
            maximum = NumberText::finiteDouble(value);
        } else {
            const QStringList bounds = value.split(QLatin1Char(','), Qt::KeepEmptyParts);
            if (bounds.size() < 2)
                continue;
            // The bounds "20,40" become the point (2e-05, 4e-05) in metres.
            collected.append(QPointF(NumberText::finiteDouble(bounds.at(0)) / micrometresPerMetre,
                                     NumberText::finiteDouble(bounds.at(1)) / micrometresPerMetre));
        }
    }
    if (count != collected.size() || !(maximum > minimum))
        return std::nullopt;
    return collected;
}
