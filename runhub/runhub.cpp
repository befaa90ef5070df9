#include "runhub.h"

#include "auth_set.h"
#include "runhubfunction.h"
#include "runhubmetatypes.h"
#include "runhubsender.h"

#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QtGlobal>

#include <algorithm>

Runhub::Runhub(AUTH_SET *context)
    : QObject(nullptr)
{
    registerRunhubMetaTypes();
    connectStartedToRun();
    if (context) {
        authSet = context;
        valueSet = &context->value_set_store;
        valueCal = &context->value_cal_store;
        catalogue = context->AUTH_INF_DATA();
    }
    const int index = configuredLanguage();
    languageIndex = index;
    translate(index);
}

Runhub::Runhub(QObject *parent)
    : QObject(parent)
{
    registerRunhubMetaTypes();
    connectStartedToRun();
    installTranslation(QLocale::system().name());
}

Runhub::~Runhub()
{
    // Runs join their thread, but a worker must never outlive its registry.
    for (const RunhubTaskEntry &entry : qAsConst(tasks)) {
        entry.thread->quit();
        entry.thread->wait();
        delete entry.thread;
    }
}

void Runhub::connectStartedToRun()
{
    connect(this, &Runhub::started, this, &Runhub::run, Qt::QueuedConnection);
}

int Runhub::calIndex(const QString &key) const
{
    if (!valueCal)
        return -1;
    for (int i = 0; i < valueCal->size(); ++i) {
        if (valueCal->at(i).first == key)
            return i;
    }
    return -1;
}

QVariant Runhub::value(QString name) const
{
    const int i = calIndex(name);
    return i < 0 ? QVariant() : valueCal->at(i).second;
}

QVariant *Runhub::pValue(QString name)
{
    const int i = calIndex(name);
    // The non-const subscript detaches the store before the address is taken.
    return i < 0 ? nullptr : &(*valueCal)[i].second;
}

QString Runhub::taskName(RunhubFunction *function) const
{
    // The entry of a destroyed function stays until the news of its death arrives, and a new
    // function may have its address meanwhile. The dead one's name still answers for the
    // results it sent before it died.
    QString deadFunctionName;
    for (const RunhubTaskEntry &entry : tasks) {
        if (entry.function != function)
            continue;
        if (isLive(entry))
            return entry.name;
        if (deadFunctionName.isNull())
            deadFunctionName = entry.name;
    }
    return deadFunctionName;
}

bool Runhub::existCal(QString taskName) const
{
    if (!taskNameList().contains(taskName))
        return false;
    for (const RunhubTaskEntry &entry : tasks) {
        if (entry.name == taskName && isLive(entry))
            return true;
    }
    return false;
}

void Runhub::connectedWith(RunhubFunction *function)
{
    // moveToThread fails quietly for these; the run would then wait forever.
    if (!function || function->parent() || function->thread() != thread()) {
        qWarning("Runhub: a function with a parent or of another thread cannot be bound");
        return;
    }
    RunhubTaskEntry entry;
    entry.name = function->taskName;
    entry.function = function;
    entry.thread = new QThread();
    tasks.append(entry);
    liveFunctions.insert(entry.thread, function);
    function->moveToThread(entry.thread);

    RunhubSender sender(nullptr);
    const QMetaObject::Connection naming = connect(
        &sender, &RunhubSender::send, function, &RunhubFunction::getTaskName, Qt::DirectConnection);
    emit sender.send(entry.name);
    disconnect(naming);

    connect(this, &Runhub::activate, function, &RunhubFunction::receiveTaskName);
    connect(function, qOverload<QString, bool, VData>(&RunhubFunction::finished), this,
            &Runhub::record);
    // Queued into this thread when the function dies in another one. The entry is found by
    // its worker, never through the dying function: a new function may already have its address.
    QThread *const worker = entry.thread;
    connect(function, &QObject::destroyed, this, [this, worker] { dropTask(worker); });
}

void Runhub::dropTask(QThread *worker)
{
    const auto entry =
        std::find_if(tasks.begin(), tasks.end(), [worker](const RunhubTaskEntry &candidate) {
            return candidate.thread == worker;
        });
    if (entry == tasks.end())
        return;
    tasks.erase(entry);
    liveFunctions.remove(worker);
    worker->quit();
    worker->wait();
    delete worker;
}

bool Runhub::isLive(const RunhubTaskEntry &entry) const
{
    return !liveFunctions.value(entry.thread).isNull();
}

bool Runhub::isRunning() const
{
    return running;
}

void Runhub::run(QString taskName)
{
    if (running) {
        pendingRuns.enqueue(taskName);
        return;
    }
    runOne(taskName);
    while (!pendingRuns.isEmpty())
        runOne(pendingRuns.dequeue());
}

void Runhub::runOne(const QString &taskName)
{
    if (!existCal(taskName))
        return;
    running = true;
    const RunhubTaskEntry entry = *std::find_if(
        tasks.cbegin(), tasks.cend(), [this, &taskName](const RunhubTaskEntry &candidate) {
            return candidate.name == taskName && isLive(candidate);
        });

    QEventLoop loop;
    // Queued explicitly: the quit lands in this thread's queue, so it cannot
    // arrive before the loop runs.
    const QMetaObject::Connection ending =
        connect(entry.function, qOverload<>(&RunhubFunction::finished), &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
    // A function destroyed before it finishes ends the run too.
    const QMetaObject::Connection dying = connect(entry.function, &QObject::destroyed, &loop,
                                                  &QEventLoop::quit, Qt::QueuedConnection);
    // The function may die during the run, and its entry and worker with it.
    const QPointer<QThread> worker = entry.thread;
    worker->start(QThread::InheritPriority);
    emit activate(entry.name);
    loop.exec();
    disconnect(ending);
    disconnect(dying);
    if (worker) {
        worker->quit();
        worker->wait();
    }
    emit finished();
    running = false;
}

void Runhub::record(QString task, bool b, VData d)
{
    RunhubRunRecord entry;
    entry.task = task;
    entry.time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    entry.data = d;
    entry.status = b;
    records.append(entry);
    if (!authSet)
        return;
    // A task name must not be able to start a log line of its own.
    QString name = task;
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    authSet->log(QStringLiteral("task: ") + name + QStringLiteral(" finished, status: ")
                 + (b ? QStringLiteral("true") : QStringLiteral("false")));
}
