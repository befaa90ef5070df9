#pragma once

#include "auth_inf.h"
#include "basekit_export.h"
#include "vdata.h"

#include <QString>
#include <QStringList>

// Whether a parameter set holds the "Attribute/" key of every parameter that
// an inner mode of a catalogue item defines, apart from excluded groups.
class BASEKIT_EXPORT BasekitItemParameterVerify
{
public:
    bool isValid(AUTH_INF *item, VData *set, QString mode, QStringList excludedGroups) const;
    bool isValid(AUTH_INF *item, VData *set, QString mode) const;
    bool isValid(AUTH_INF *item, VData *set, QString mode, QString excludedGroup) const;
};
