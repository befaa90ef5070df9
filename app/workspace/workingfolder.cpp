/*
 * Derives the working folder from the executable folder by text alone; "/opt/x/bin" gives
 * "/opt/x".
 */
#include "workingfolder.h"

#include <QDir>

QString workingFolderFor(const QString &applicationFolder)
{
    if (!applicationFolder.contains(QLatin1String("/bin")))
        return applicationFolder;
    return QDir::cleanPath(applicationFolder + QLatin1String("/.."));
}
