/*
 * Converts a kind code carried as a double into an int. The NaN and range checks come before the
 * cast because converting NaN or an out-of-range double to int is undefined behaviour.
 */
#include "kindcode.h"

#include <cmath>
#include <limits>

int kindCodeFrom(double carried)
{
    if (std::isnan(carried))
        return 0;
    if (carried >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (carried <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(carried);
}
