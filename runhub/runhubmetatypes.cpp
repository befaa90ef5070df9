/*
 * Registers VData and VDataItem under their own names for queued delivery.
 */
#include "runhubmetatypes.h"

#include "vdata.h"

#include <QMetaType>

void registerRunhubMetaTypes()
{
    qRegisterMetaType<VData>("VData");
    qRegisterMetaType<VDataItem>("VDataItem");
}
