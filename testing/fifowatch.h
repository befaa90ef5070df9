#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

// The deadline of a test that hands a FIFO to code that must not open it: while the watch
// lives it opens the FIFO for writing whenever a reader waits on it, and closes it again at
// once, so a blocked reader sees the end of the file instead of hanging the test.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &fifo);
    ~FifoWatch();
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    // True once a reader had the FIFO open.
    bool sawReader() const;

private:
    void watch();

    QByteArray path;
    std::atomic<bool> stopping{false};
    std::atomic<bool> readerSeen{false};
    std::thread watcher;
};
