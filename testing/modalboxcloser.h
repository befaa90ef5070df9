#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

// Watches for application-modal message boxes while a test runs code that
// opens them, records each box's title and text, and answers it. Boxes that
// are still open when the deadline passes are rejected so the test cannot
// hang; `timedOut()` then tells the test that fewer boxes came than expected.
class ModalBoxCloser : public QObject
{
    Q_OBJECT
public:
    struct Box
    {
        QString title;
        QString text;
    };

    // Answers up to `count` boxes with `answer` (or with the box's escape
    // button when it has no such button) within `deadlineMs` from now.
    explicit ModalBoxCloser(int count = 1,
                            QMessageBox::StandardButton answer = QMessageBox::Ok,
                            int deadlineMs = 10000);

    QVector<Box> boxes() const { return seen; }
    bool timedOut() const { return expired; }

private:
    void poll();

    QTimer timer;
    QVector<Box> seen;
    int wanted;
    QMessageBox::StandardButton answer;
    qint64 deadline;
    bool expired = false;
};
