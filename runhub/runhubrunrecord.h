#pragma once

#include "vdata.h"

#include <QString>

// The outcome of one finished run as the function delivered it.
struct RunhubRunRecord
{
    QString task;
    QString time;
    VData data;
    bool status = false;
};
