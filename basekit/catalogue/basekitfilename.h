#pragma once

#include <QString>

// The product name as one file-name part: separators, NUL and control characters become "_",
// so that a name such as "../x" cannot leave its folder.
QString basekitFileNamePart(const QString &name);
