#pragma once

#include "runhub_export.h"
#include "vdata.h"

#include <QObject>

class Runhub;
class RunhubConsole;
class RunhubFunction;

// Binds one function to a Runhub and a console, so that a host runs its task
// with one blocking call.
class RUNHUB_EXPORT RunhubObject : public QObject
{
    Q_OBJECT

public:
    RunhubObject(Runhub *cal, RunhubFunction *function, RunhubConsole *console);

    Runhub *pCal() const;
    RunhubFunction *pFunction() const;
    RunhubConsole *pConsole() const;

public slots:
    void start(VData d);

private:
    Runhub *cal;
    RunhubFunction *function;
    RunhubConsole *console;
};
