#pragma once

#include <QString>

// A device, FIFO, socket or folder at the path (internal to the library): opening it may block
// or act on a device, and the atomic save of QSettings would rename a regular file over it, so
// settings files found as such are neither read nor written.
bool basekitIsSpecialFile(const QString &path);
