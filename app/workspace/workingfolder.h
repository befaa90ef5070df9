#pragma once

#include <QString>

// The folder the program works in: the executable's folder, or its parent when
// that path contains "/bin" (case-sensitive). Pure text rule, no file access.
QString workingFolderFor(const QString &applicationFolder);
