/*
 * Test double that lifts the protected run steps and members to public and logs each signal the
 * function emits, as text, in emitted. Entries appear in emission order. For example, a failed
 * isBeforeRun logs "finished()" followed by "finished(task,false,0)". The lambdas have no context
 * object, so they run in the emitting thread.
 */
#pragma once

#include "runhubfunction.h"

#include <QStringList>

// Opens the members that derived calculations use, and records the order of
// the signals the function emits.
class ExposedFunction : public RunhubFunction
{
public:
    ExposedFunction()
    {
        connect(this, &RunhubFunction::toClear, [this] { emitted.append("toClear"); });
        connect(this, &RunhubFunction::parametersPrepared,
                [this] { emitted.append("parametersPrepared"); });
        connect(this, &RunhubFunction::toStarted, [this] { emitted.append("toStarted"); });
        connect(this, qOverload<QString, bool, VData>(&RunhubFunction::finished),
                [this](const QString &task, bool status, const VData &d) {
                    // The last field is the size of the result set, so a successful run with seven
                    // entries logs "finished(RR-Range,true,7)".
                    emitted.append(QStringLiteral("finished(%1,%2,%3)")
                                       .arg(task, status ? "true" : "false")
                                       .arg(d.size()));
                });
        connect(this, qOverload<>(&RunhubFunction::finished),
                [this] { emitted.append("finished()"); });
        connect(this, &RunhubFunction::progress, [this](int current, int sum) {
            emitted.append(QStringLiteral("progress(%1,%2)").arg(current).arg(sum));
        });
    }

    using RunhubFunction::findResultSet;
    using RunhubFunction::findValue;
    using RunhubFunction::isAfterRun;
    using RunhubFunction::isBeforeRun;
    using RunhubFunction::setResult;

    // These return references, so a test can edit the catalogue item and the parameter set in
    // place.
    AUTH_INF &item() { return info; }
    VData &parameters() { return para; }
    QString task() const { return taskName; }

    QStringList emitted;
};
