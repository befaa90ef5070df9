#pragma once

#include "basekit_export.h"

#include <QString>

// Host queries kept as pure functions, so that their rules can be checked on any host.
class BASEKIT_EXPORT BasekitHost
{
public:
    // True when the path begins with an upper-case drive letter and ":".
    static bool startsWithDriveLetter(const QString &path);
    // First whole number above 0 among the blank- or line-separated words; 0 when none.
    static int parseProcessorCount(const QString &output);
    // Logical processors of this machine, counted in process; 0 when unknown.
    static int logicalProcessorCount();
};
