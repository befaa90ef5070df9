#pragma once

#include "discfall_export.h"

#include <QVector>

// A sorted copy of a list of doubles. Fewer than two values leave the previous
// list in place.
class DISCFALL_EXPORT mirel_rank
{
public:
    void acquire(QVector<double> values, bool ascending);
    void initialize();
    QVector<double> ranked() const;

private:
    bool is_valid = false;
    int count = 0;
    QVector<double> sorted;
};
