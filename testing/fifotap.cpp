/*
 * Opens the FIFO read-only and non-blocking on construction and closes it on destruction; arrived
 * drains whatever is buffered now.
 */
#include "fifotap.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

FifoTap::FifoTap(const QString &fifo)
    : fd(::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK))
{}

FifoTap::~FifoTap()
{
    if (fd >= 0)
        ::close(fd);
}

bool FifoTap::isOpen() const
{
    return fd >= 0;
}

QByteArray FifoTap::arrived() const
{
    QByteArray all;
    char buffer[4096];
    ssize_t got = 0;
    // Loops until read returns 0 or -1, so an empty FIFO ends the loop.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        all.append(buffer, static_cast<int>(got));
    return all;
}
