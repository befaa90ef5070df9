/*
 * Wires one hub, function and console together, then runs the function's task with a given
 * parameter set and waits.
 */
#include "runhubobject.h"

#include "runhub.h"
#include "runhubconsole.h"
#include "runhubfunction.h"

RunhubObject::RunhubObject(Runhub *cal, RunhubFunction *function, RunhubConsole *console)
    : QObject(nullptr)
    , cal(cal)
    , function(function)
    , console(console)
{
    // The console needs both the hub and the function before start can find the registered task
    // name.
    console->connectedWith(cal);
    console->connectedWith(function);
    cal->connectedWith(function);
}

Runhub *RunhubObject::pCal() const
{
    return cal;
}

RunhubFunction *RunhubObject::pFunction() const
{
    return function;
}

RunhubConsole *RunhubObject::pConsole() const
{
    return console;
}

void RunhubObject::start(VData d)
{
    // The parameters are sent before start asks the hub to run, so getParameters is reached or
    // queued ahead of the run.
    emit console->toSendData(d);
    console->start();
}
