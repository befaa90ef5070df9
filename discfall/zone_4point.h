#pragma once

#include "discfall_export.h"
#include "dpoint.h"

// A quadrilateral given by its four corners; corners read (0, 0) until set.
class DISCFALL_EXPORT zone_4point
{
public:
    void acquire(dpoint lb, dpoint rb, dpoint lt, dpoint rt);

    dpoint Left_Bottom() const;
    dpoint Right_Bottom() const;
    dpoint Left_Top() const;
    dpoint Right_Top() const;

private:
    dpoint left_bottom;
    dpoint right_bottom;
    dpoint left_top;
    dpoint right_top;
    bool is_valid = false;
};
