#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the qWarning texts issued while it lives; one recorder at a time.
class WarningRecorder
{
public:
    WarningRecorder();
    ~WarningRecorder();
    WarningRecorder(const WarningRecorder &) = delete;
    WarningRecorder &operator=(const WarningRecorder &) = delete;

    QStringList warnings() const;

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler previous;
    QStringList recorded;
};
