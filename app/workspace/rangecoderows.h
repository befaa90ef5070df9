#pragma once

#include <QPointF>
#include <QStringList>
#include <QVector>

#include <optional>

// Reads the code rows that the ranges editor sends: "Ranges_Count",
// "Ranges_Min" and "Ranges_Max" rows, and one row per range whose value holds
// its bounds in micrometres joined by ",". Rows of other than four strings,
// and range rows without two bounds, are skipped.
class RangeCodeRows
{
public:
    // The ranges in metres, or none when the count differs from the number of
    // range rows or the maximum is not above the minimum.
    static std::optional<QVector<QPointF>> ranges(const QVector<QStringList> &rows);
};
