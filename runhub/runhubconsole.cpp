#include "runhubconsole.h"

#include "auth_set.h"
#include "runhub.h"
#include "runhubfunction.h"
#include "runhubmetatypes.h"
#include "vinisettings.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSaveFile>

#include <cstdio>

namespace {

// A regular or new file is replaced as a whole, so a failed write keeps the
// old content; anything else that exists (a FIFO, a device) is written as is.
void writeTextFile(const QString &path, const QByteArray &text)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        qWarning("RunhubConsole: %s is a folder, nothing written", qPrintable(path));
        return;
    }
    if (target.exists() && !target.isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(text) != text.size()
            || !file.flush()) {
            qWarning("RunhubConsole: cannot write %s", qPrintable(path));
        }
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning("RunhubConsole: cannot open %s", qPrintable(path));
        return;
    }
    // commit does not see a failed flush of the buffer, so flush here: a short
    // write must not replace the old content.
    if (file.write(text) != text.size() || !file.flush())
        file.cancelWriting();
    if (!file.commit())
        qWarning("RunhubConsole: cannot write %s", qPrintable(path));
}

} // namespace

RunhubConsole::RunhubConsole(QObject *parent)
    : QObject(parent)
{
    registerRunhubMetaTypes();
    qRegisterMetaType<VData>("VData&");
    clear();
}

RunhubConsole::RunhubConsole()
    : RunhubConsole(static_cast<QObject *>(nullptr))
{
}

RunhubConsole::RunhubConsole(RunhubFunction *function, Runhub *cal)
    : RunhubConsole()
{
    connectedWith(function);
    connectedWith(cal);
}

void RunhubConsole::connectedWith(RunhubFunction *function)
{
    this->function = function;
    taskName = function->taskName;
    connect(function, qOverload<QString, bool, VData>(&RunhubFunction::finished), this,
            &RunhubConsole::getResult);
    connect(function, &RunhubFunction::progress, this, &RunhubConsole::getProgress);
    connect(this, &RunhubConsole::toSendData, function, &RunhubFunction::getParameters);
}

void RunhubConsole::connectedWith(Runhub *cal)
{
    this->cal = cal;
}

void RunhubConsole::clear()
{
    done = false;
    result.clear();
}

QString RunhubConsole::registeredName() const
{
    return cal ? cal->taskName(function) : QString();
}

void RunhubConsole::getResult(QString task, bool status, VData d)
{
    if (!status || task != registeredName())
        return;
    done = true;
    result = d;
    taskName = task;
    loop.quit();
    emit toAcquire();
}

void RunhubConsole::getProgress(int current, int sum)
{
    emit toAcquireProgress(current, sum);
}

void RunhubConsole::start()
{
    const QString name = registeredName();
    if (name.isEmpty()) {
        emit toAcquireProgress(0, 100);
        return;
    }
    // A declined task never ends, and a wait inside a run in progress could
    // only end after that run, which waits for it in turn.
    if (!cal->existCal(name) || cal->isRunning() || loop.isRunning())
        return;
    // The function's finished() ends the run on success and on failure alike.
    const QMetaObject::Connection ending =
        connect(function, qOverload<>(&RunhubFunction::finished), &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
    emit cal->started(name);
    loop.exec();
    disconnect(ending);
}

bool RunhubConsole::isPrintable(const QString &resultKeyName) const
{
    if (!cal || !cal->authSet)
        return false;
    const QVector<VParameter> definitions = cal->authSet->defaultResultList();
    for (const VParameter &definition : definitions) {
        const QPair<QString, QString> names = definition.name();
        if (names.first == resultKeyName || names.second == resultKeyName)
            return !definition.isMulti();
    }
    return false;
}

void RunhubConsole::print(QString resultKeyName, QString writeToFilePath)
{
    if (!isPrintable(resultKeyName))
        return;
    const QVariant value = VIniSettings(result).value(QStringLiteral("Result/") + resultKeyName);
    const QByteArray text = QString::number(value.toDouble(), 'g', 6).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fflush(stdout);
    if (!writeToFilePath.isEmpty())
        writeTextFile(writeToFilePath, text);
}
