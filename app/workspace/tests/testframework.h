#pragma once

#include "auth_set.h"
#include "runhub.h"

// The calculation framework on a context with the program's identity, as the
// program's start-up makes them, for binding the workspace outside the program.
// Make it in the folder its configuration and log files may go to.
struct TestFramework
{
    TestFramework()
        : context(QStringLiteral("Sizoria"), QStringLiteral("1.2.1"), QStringLiteral("L384R"),
                  {programItem()})
        , runhub(&context)
    {}

    AUTH_SET context;
    Runhub runhub;

private:
    static AUTH_INF programItem()
    {
        AUTH_INF item;
        item.name = QStringLiteral("Sizoria");
        item.group = QStringLiteral("operation");
        return item;
    }
};
