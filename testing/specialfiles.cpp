/*
 * Wraps mkfifo, mknod and lstat for tests. Each make function returns an empty string on success,
 * or the strerror text of errno. The checks use lstat, so a symbolic link counts as a link and is
 * not followed to its target.
 */
#include "specialfiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Major 1, minor 3; isNullDevice compares st_rdev against this same value.
const dev_t nullDevice = makedev(1, 3);

QString outcome(int result)
{
    // errno is read right after the failed call, before anything else can change it.
    return result == 0 ? QString() : QString::fromLocal8Bit(std::strerror(errno));
}

bool statOf(const QString &path, struct stat *info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

} // namespace

namespace SpecialFiles {

QString makeFifo(const QString &path)
{
    return outcome(::mkfifo(QFile::encodeName(path).constData(), 0600));
}

QString makeNullDevice(const QString &path)
{
    const QString failure =
        outcome(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, nullDevice));
    // On success the empty text is passed back unchanged, meaning no failure.
    if (failure.isEmpty())
        return failure;
    return QStringLiteral("cannot make a device node here (%1); the check that a device is "
                          "never opened or replaced needs the right to make one, as root has")
        .arg(failure);
}

bool isFifo(const QString &path)
{
    struct stat info;
    return statOf(path, &info) && S_ISFIFO(info.st_mode);
}

bool isNullDevice(const QString &path)
{
    struct stat info;
    return statOf(path, &info) && S_ISCHR(info.st_mode) && info.st_rdev == nullDevice;
}

} // namespace SpecialFiles
