#pragma once

#include <QString>

class QThread;
class RunhubFunction;

// One registered calculation function and the worker thread it runs in.
struct RunhubTaskEntry
{
    QString name;
    RunhubFunction *function = nullptr;
    QThread *thread = nullptr;
};
