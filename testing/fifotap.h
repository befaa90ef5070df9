#pragma once

#include <QByteArray>
#include <QString>

// Holds a FIFO open for reading without blocking, so that a writer that opens it neither
// blocks the test nor loses what it wrote.
class FifoTap
{
public:
    explicit FifoTap(const QString &fifo);
    ~FifoTap();
    FifoTap(const FifoTap &) = delete;
    FifoTap &operator=(const FifoTap &) = delete;

    bool isOpen() const;
    // What writers put into the FIFO and nobody has read yet.
    QByteArray arrived() const;

private:
    int fd;
};
