#pragma once

#include "auth_inf.h"
#include "basekititemparametertransform.h"
#include "basekititemparameterverify.h"
#include "runhub_export.h"
#include "vdata.h"
#include "vparameter.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVector>

// Base of one calculation: it takes a parameter set, starts when its task is
// activated, and hands its results back with the units of its catalogue item.
// A derived class fills info and taskName and connects toStarted to the slot
// that calculates; that slot runs in the function's worker thread.
class RUNHUB_EXPORT RunhubFunction : public QObject
{
    Q_OBJECT

public:
    explicit RunhubFunction(QObject *parent);
    RunhubFunction();

signals:
    void toClear();
    void parametersPrepared();
    void toStarted();
    void finished(QString task, bool status, VData d);
    void finished();
    void progress(int current, int sum);

public slots:
    void clear();
    void getTaskName(QString a);
    void receiveTaskName(QString taskName);
    void getParameters(VData para);

protected:
    bool isBeforeRun();
    bool isAfterRun();
    VParameter findResultSet(QString name) const;
    double findValue(QString name) const;

    void setResult(QString name, double value);
    void setResult(QString name, QVector<double> values);
    void setResult(QString name, QPointF point);
    void setResult(QString name, QPoint point);
    void setResult(QString name, QVector<QPointF> points);

    AUTH_INF info;
    BasekitItemParameterTransform transform;
    BasekitItemParameterVerify verify;
    VData para;
    QString taskName;

private:
    friend class Runhub;
    friend class RunhubConsole;

    void writeResult(const QString &name, const QVariant &value, const QString &unit);
};
