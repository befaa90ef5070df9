#include "warningrecorder.h"

namespace {

// The handler is a plain function, so it finds the recorder through this pointer.
QStringList *activeList = nullptr;

} // namespace

WarningRecorder::WarningRecorder()
    : previous(qInstallMessageHandler(&WarningRecorder::record))
{
    activeList = &recorded;
}

WarningRecorder::~WarningRecorder()
{
    qInstallMessageHandler(previous);
    activeList = nullptr;
}

QStringList WarningRecorder::warnings() const
{
    return recorded;
}

void WarningRecorder::record(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg && activeList != nullptr)
        activeList->append(text);
}
