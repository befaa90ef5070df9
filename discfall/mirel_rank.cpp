#include "mirel_rank.h"

#include <algorithm>
#include <cmath>

void mirel_rank::acquire(QVector<double> values, bool ascending)
{
    count = values.size();
    if (count < 2) {
        return;
    }
    // Values that are not numbers go last, so the order stays strict and weak.
    const auto before = [ascending](double a, double b) {
        if (std::isnan(a) || std::isnan(b)) {
            return !std::isnan(a) && std::isnan(b);
        }
        return ascending ? a < b : a > b;
    };
    std::stable_sort(values.begin(), values.end(), before);
    sorted = values;
    is_valid = true;
}

void mirel_rank::initialize()
{
    count = 0;
    sorted.clear();
}

QVector<double> mirel_rank::ranked() const
{
    return is_valid ? sorted : QVector<double>();
}
