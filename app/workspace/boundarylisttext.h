#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

// The text form of touching size ranges: boundaries in metres separated by ",".
// n boundaries give the n - 1 ranges between neighbours; order and duplicates
// are not checked.
class BoundaryListText
{
public:
    static QVector<QPointF> ranges(const QString &text);
};
