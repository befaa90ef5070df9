#pragma once

#include <QString>

// Files that are not regular files, made in a test's own folder.
namespace SpecialFiles {

// An empty text on success, else why the node could not be made.
QString makeFifo(const QString &path);
// A character device with the numbers of /dev/null; making one needs the right to mknod, and
// the failure text says why a test that needs it is skipped.
QString makeNullDevice(const QString &path);

bool isFifo(const QString &path);
bool isNullDevice(const QString &path);

} // namespace SpecialFiles
