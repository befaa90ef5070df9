/*
 * Gives a calculation its parameter set, its start trigger, the signals that bracket a run, and a
 * reader that converts inputs to SI. getParameters stores the set, and receiveTaskName emits
 * toStarted for the own task. A derived calculation then calls isBeforeRun, reads its inputs with
 * findValue and ends with isAfterRun.
 */
#include "runhubfunction.h"

#include "dimscale.h"
#include "runhubmetatypes.h"
#include "vinisettings.h"

RunhubFunction::RunhubFunction(QObject *parent)
    : QObject(parent)
{
    registerRunhubMetaTypes();
    clear();
}

RunhubFunction::RunhubFunction()
    : RunhubFunction(nullptr)
{
}

void RunhubFunction::clear()
{
    para.clear();
    emit toClear();
}

void RunhubFunction::getTaskName(QString a)
{
    taskName = a;
}

void RunhubFunction::receiveTaskName(QString taskName)
{
    // Names of other tasks are ignored, so one broadcast can address many functions.
    if (taskName == this->taskName)
        emit toStarted();
}

void RunhubFunction::getParameters(VData para)
{
    this->para = para;
    emit parametersPrepared();
}

bool RunhubFunction::isBeforeRun()
{
    if (verify.isValid(&info, &para, taskName)) {
        emit progress(0, 100);
        return true;
    }
    // A failed check emits both finished signals and no progress; the false return tells the
    // caller to stop.
    emit finished();
    emit finished(taskName, false, VData());
    return false;
}

bool RunhubFunction::isAfterRun()
{
    // The successful result carries para, so only results written with setResult before this call
    // travel with it.
    emit finished(taskName, true, para);
    emit finished();
    emit progress(100, 100);
    return true;
}

VParameter RunhubFunction::findResultSet(QString name) const
{
    for (const QStringList &form : info.output_results) {
        VParameter definition;
        definition.set(form);
        const QPair<QString, QString> names = definition.name();
        if (names.first == name || names.second == name)
            return definition;
    }
    return VParameter();
}

double RunhubFunction::findValue(QString name) const
{
    const VIniSettings view(para);
    const QString unit = view.value(QStringLiteral("Unit/") + name).toString();
    bool ok = false;
    double value = view.value(QStringLiteral("Attribute/") + name).toDouble(&ok);
    // A missing or non-numeric attribute counts as zero; the value is then multiplied by the SI
    // factor of its Unit entry, which is empty when none is given.
    if (!ok)
        value = 0.0;
    const float factor = Dimscale().toSI(unit);
    return value * static_cast<double>(factor);
}
