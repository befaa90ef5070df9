#pragma once

#include <QString>

// One mode of an exclusive group: the member item behind it and its number in the group.
struct ExclusiveModeRow
{
    QString group;
    int item = 0;
    int mode = 0;
};
