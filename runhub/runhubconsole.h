#pragma once

#include "runhub_export.h"
#include "vdata.h"

#include <QEventLoop>
#include <QObject>
#include <QString>

class Runhub;
class RunhubFunction;

// Feeds one function with parameters, asks its Runhub to run the function's
// task and waits until that run has ended; keeps a successful result.
class RUNHUB_EXPORT RunhubConsole : public QObject
{
    Q_OBJECT

public:
    explicit RunhubConsole(QObject *parent);
    RunhubConsole();
    RunhubConsole(RunhubFunction *function, Runhub *cal);

    void connectedWith(RunhubFunction *function);
    void connectedWith(Runhub *cal);

signals:
    void toAcquire();
    void toAcquireProgress(int current, int sum);
    void toSendData(VData d);

public slots:
    void clear();
    void getResult(QString task, bool status, VData d);
    void getProgress(int current, int sum);
    void start();
    void print(QString resultKeyName, QString writeToFilePath);

private:
    QString registeredName() const;
    bool isPrintable(const QString &resultKeyName) const;

public:
    // The outcome a host reads once start has returned.
    bool done = false;
    VData result;
    QString taskName;

private:
    RunhubFunction *function = nullptr;
    Runhub *cal = nullptr;
    QEventLoop loop;
};
