#pragma once

#include "vcharts_export.h"

#include <QStringList>

// Qt's category axis keeps only the first of equal labels, which would shift every
// later bar. Trailing blanks keep repeats apart: the axis draws labels as rich
// text, where they do not show.
class VCHARTS_EXPORT VDistinctLabels
{
public:
    // Each label in order, with as few trailing blanks as make it differ from every
    // label before it; an empty label takes at least one.
    static QStringList of(const QStringList &labels);
};
