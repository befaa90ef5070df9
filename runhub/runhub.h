#pragma once

#include "auth_inf.h"
#include "runhub_export.h"
#include "runhubcalitem.h"
#include "runhubrunrecord.h"
#include "runhubtaskentry.h"
#include "vdata.h"

#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

class AUTH_SET;
class QThread;
class RunhubFunction;

// Registry and run driver of calculation tasks: each registered function gets
// a worker thread of its own, and a run waits in a local event loop of the
// owning thread until the function reports its end.
class RUNHUB_EXPORT Runhub : public QObject
{
    Q_OBJECT

public:
    explicit Runhub(AUTH_SET *context);
    explicit Runhub(QObject *parent);
    ~Runhub() override;

    QVariant value(QString name) const;
    // Valid until the calculation-value store next changes.
    QVariant *pValue(QString name);
    QString taskName(RunhubFunction *function) const;
    QStringList taskNameList() const;
    bool existCal(QString taskName) const;
    void connectedWith(RunhubFunction *function);

    QPair<QVariant, QString> getCalPara(QString group, QString name) const;
    QVector<RunhubCalItem> getCalItems(QString task) const;
    QString getCalGroup(QString task) const;
    QStringList getCalKeys(QString task) const;
    RunhubCalItem getCalItem(QString task, QString key) const;

    QString splashScreen_welcome() const;
    QString splashScreen_settingsIni() const;
    QString splashScreen_languageIni() const;
    QString splashScreen_translationIni() const;
    QString splashScreen_calculationIni() const;
    QString splashScreen_uiIni() const;
    QString splashScreen_uiGenerating() const;

signals:
    void finished(QString taskName, bool status);
    void finished();
    void started(QString taskName);
    void activate(QString taskName);

public slots:
    void translate(int index);
    void autoTranslate();
    void run(QString taskName);
    void record(QString task, bool b, VData d);

private:
    friend class RunhubConsole;

    void connectStartedToRun();
    void installTranslation(const QString &language);
    int configuredLanguage() const;
    int calIndex(const QString &key) const;
    const AUTH_INF *firstCalculationItemWithKeys(const QString &task) const;
    void runOne(const QString &taskName);
    // Forgets the entry of a destroyed function, found by its worker, and ends that worker.
    void dropTask(QThread *worker);
    // False from the moment the entry's function is destroyed, before the news of it arrives.
    bool isLive(const RunhubTaskEntry &entry) const;
    bool isRunning() const;

    QVector<AUTH_INF> catalogue;

public:
    AUTH_SET *authSet = nullptr;

private:
    VData *valueSet = nullptr;
    VData *valueCal = nullptr;
    std::optional<int> languageIndex;
    QVector<RunhubTaskEntry> tasks;
    // The function of each entry, by its worker; null once destroyed.
    QHash<QThread *, QPointer<RunhubFunction>> liveFunctions;
    QVector<RunhubRunRecord> records;

    // Runs never nest: a name that arrives during a run waits here.
    bool running = false;
    QQueue<QString> pendingRuns;
};
