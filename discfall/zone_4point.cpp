/*
 * Stores the four corners of a quadrilateral. Each getter returns its corner only after acquire
 * has set is_valid, and (0, 0) before that.
 */
#include "zone_4point.h"

void zone_4point::acquire(dpoint lb, dpoint rb, dpoint lt, dpoint rt)
{
    left_bottom = lb;
    right_bottom = rb;
    left_top = lt;
    right_top = rt;
    is_valid = true;
}

dpoint zone_4point::Left_Bottom() const
{
    return is_valid ? left_bottom : dpoint();
}

dpoint zone_4point::Right_Bottom() const
{
    return is_valid ? right_bottom : dpoint();
}

dpoint zone_4point::Left_Top() const
{
    return is_valid ? left_top : dpoint();
}

dpoint zone_4point::Right_Top() const
{
    return is_valid ? right_top : dpoint();
}
