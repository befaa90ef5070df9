#include "fifowatch.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <unistd.h>

FifoWatch::FifoWatch(const QString &fifo)
    : path(QFile::encodeName(fifo))
    , watcher(&FifoWatch::watch, this)
{}

FifoWatch::~FifoWatch()
{
    stopping = true;
    watcher.join();
}

bool FifoWatch::sawReader() const
{
    return readerSeen;
}

void FifoWatch::watch()
{
    while (!stopping) {
        // A non-blocking open for writing succeeds only while someone has it open for reading.
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            readerSeen = true;
            ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
