/*
 * A path counts as special when it exists but is not a regular file, so a missing path does not.
 */
#include "basekitspecialfile.h"

#include <QFileInfo>

bool basekitIsSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}
