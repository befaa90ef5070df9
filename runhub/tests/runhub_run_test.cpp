/*
 * Runs complete calculations through a Runhub built on a two-task catalogue, then checks results,
 * task log lines, worker threads and the registry of functions. Each test registers RangeFraction
 * functions through RunhubObject or connectedWith. It starts them from a console or by emitting
 * the hub's started signal, then reads console.result, the task log and the fixture's count of
 * parameterless finished signals. Some tests reuse a freed address, through placement new or
 * PinnedFraction's fixed block, to show that lookup by pointer never reaches a dead function.
 * Connection order matters: a handler connected to activate before registration runs before any
 * function hears of the activation.
 */
#include "auth_set.h"
#include "rangefraction.h"
#include "runhub.h"
#include "runhubconsole.h"
#include "runhubobject.h"
#include "runhubtestsupport.h"
#include "vinisettings.h"
#include "warningrecorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QSemaphore>
#include <QThread>

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

namespace {

const QString rangeTask = QStringLiteral("RR-Range");
const QString secondTask = QStringLiteral("RR-Second");

// Closed form of the Rosin-Rammler weight fraction between two sizes.
double rosinRammlerFraction(double size, double shape, double lower, double upper)
{
    // Example: size 50, shape 2, sizes 25 and 75 give exp(-0.25) - exp(-2.25) = 0.7788 - 0.1054 =
    // 0.6734, the literal the first test expects.
    return std::exp(-std::pow(lower / size, shape)) - std::exp(-std::pow(upper / size, shape));
}

// Builds two catalogue entries from the same template, so both tasks are offered with distinct
// names and groups.
QVector<AUTH_INF> runCatalogue()
{
    AUTH_INF second = RangeFraction::catalogueItem(secondTask);
    // Without its own name and group the second entry would duplicate the first apart from its
    // task.
    second.name = QStringLiteral("PSD-Second");
    second.group = QStringLiteral("PSD-Second-group");
    return {RangeFraction::catalogueItem(rangeTask), second};
}

// One function at a time lives in one fixed block: a function made after another
// was deleted takes its address.
class PinnedFraction : public RangeFraction
{
public:
    using RangeFraction::RangeFraction;

    // Ignores the requested size and returns the one static block every time. Deleting only runs
    // the destructor, so the next new hands back the same address.
    static void *operator new(std::size_t) { return storage; }
    static void operator delete(void *) {}

private:
    // Sized for RangeFraction; the static_assert below holds because PinnedFraction adds no
    // fields.
    alignas(std::max_align_t) static inline unsigned char storage[sizeof(RangeFraction)];
};
static_assert(sizeof(PinnedFraction) == sizeof(RangeFraction));

// Deletes itself when it is started, without finishing.
class Vanishing : public RunhubFunction
{
public:
    explicit Vanishing(const QString &task)
    {
        info = RangeFraction::catalogueItem(task);
        taskName = task;
        // deleteLater takes effect only when the function's own thread next processes events, so
        // the object disappears after the run has begun and never reports a result.
        connect(this, &RunhubFunction::toStarted, this, &QObject::deleteLater);
    }
};

class RunhubRun : public ::testing::Test
{
protected:
    // Returns the task records in file order without their timestamps. The 20 dropped characters
    // are the 19-character timestamp plus its space.
    QStringList taskLogLines() const
    {
        QStringList lines;
        const QStringList all = readText(context.filepath_log()).split('\n');
        for (const QString &line : all) {
            if (line.contains(QStringLiteral("task: ")))
                lines.append(line.mid(20)); // after "yyyy-MM-dd hh:mm:ss "
        }
        return lines;
    }

    static double resultDouble(const RunhubConsole &console, const QString &key)
    {
        // A missing key gives an invalid QVariant, which converts to 0.0.
        return VIniSettings(console.result).value(QStringLiteral("Result/") + key).toDouble();
    }

    static void processPendingEvents()
    {
        // A second pass delivers events posted while the first pass ran, such as notices queued
        // from worker threads.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    RunhubRun()
    {
        // Counts run endings, failed and successful alike, as the failed-check test shows.
        QObject::connect(&hub, qOverload<>(&Runhub::finished), [this] { ++finishedRuns; });
    }

    // Declared first, so it exists before the context and hub write files and is destroyed after
    // them.
    ScopedWorkingFolder folder;
    AUTH_SET context{QStringLiteral("Sizoria"), QStringLiteral("1.2.1"), QStringLiteral("L384R"),
                     runCatalogue()};
    // Holds a pointer to context, which is declared earlier and therefore outlives the hub.
    Runhub hub{&context};
    int finishedRuns = 0;
    Deadline deadline;
};

TEST_F(RunhubRun, CalculatesInItsWorkerThreadWithUnitsAndRunsAgain)
{
    RangeFraction function;
    RunhubConsole console;
    RunhubObject object(&hub, &function, &console);
    int announcedResults = 0;
    QObject::connect(&hub, qOverload<QString, bool>(&Runhub::finished),
                     [&] { ++announcedResults; });

    // start returns only after the run has ended, so the result can be read at once.
    object.start(RangeFraction::parameters(50, 2, 25, 75));

    ASSERT_TRUE(console.done);
    EXPECT_NEAR(resultDouble(console, "fraction"), 0.6734015585, 1e-9);
    EXPECT_NEAR(resultDouble(console, "fraction"), rosinRammlerFraction(50, 2, 25, 75), 1e-12);
    const VIniSettings result(console.result);
    // The fraction has no unit; the range is a point whose two units are joined by '|'.
    EXPECT_EQ(result.value("Unit/fraction").toString(), QString());
    const QPointF range = result.value("Result/range").toPointF();
    EXPECT_NEAR(range.x(), 25.0, 1e-9);
    EXPECT_NEAR(range.y(), 75.0, 1e-9);
    EXPECT_EQ(result.value("Unit/range").toString(), "um|um");
    EXPECT_EQ(result.value("Result/bounds").toStringList(), (QStringList{"25", "75"}));
    EXPECT_EQ(result.value("Unit/bounds").toString(), "um");
    EXPECT_EQ(console.taskName, rangeTask);

    // calculatedIn records the thread the calculation ran in. It must be a worker that has stopped
    // by the time start returns.
    QThread *worker = function.calculatedIn;
    ASSERT_NE(worker, nullptr);
    EXPECT_NE(worker, QThread::currentThread());
    EXPECT_TRUE(worker->isFinished());
    EXPECT_EQ(finishedRuns, 1);
    // A successful result is recorded before the run ends.
    EXPECT_EQ(taskLogLines(), QStringList{"task: RR-Range finished, status: true"});

    // Example: 50/50 = 1 and 100/50 = 2, squared with shape 2 to 1 and 4, hence exp(-1) - exp(-4).
    object.start(RangeFraction::parameters(50, 2, 50, 100));

    EXPECT_NEAR(resultDouble(console, "fraction"), std::exp(-1.0) - std::exp(-4.0), 1e-9);
    EXPECT_EQ(function.calculatedIn, worker);
    EXPECT_TRUE(worker->isFinished());
    EXPECT_EQ(function.calculations, 2);
    EXPECT_EQ(finishedRuns, 2);
    // Runs do not emit the hub's two-argument finished signal.
    EXPECT_EQ(announcedResults, 0);
    EXPECT_EQ(taskLogLines().size(), 2);
}

TEST_F(RunhubRun, ATaskNameCannotForgeLogLines)
{
    // Carriage return and line feed each become a space, which gives the two spaces after evil,
    // and the whole name stays in one record line.
    hub.record(QStringLiteral("evil\r\n2026-01-01 00:00:00 task: x"), false, VData());
    EXPECT_EQ(taskLogLines(),
              QStringList{"task: evil  2026-01-01 00:00:00 task: x finished, status: false"});
}

TEST_F(RunhubRun, FailedCheckEndsTheWaitAndKeepsTheLastResult)
{
    RangeFraction function;
    RunhubConsole console;
    RunhubObject object(&hub, &function, &console);
    object.start(RangeFraction::parameters(50, 2, 25, 75));
    const VData kept = console.result;

    VData incomplete = RangeFraction::parameters(50, 2, 25, 75);
    // Without its last two entries the parameter set fails the pre-run check.
    incomplete.removeLast();
    incomplete.removeLast();
    object.start(incomplete);

    // The failed start still counts as a calculation and as a finished run, yet leaves the earlier
    // result in place.
    EXPECT_EQ(function.calculations, 2);
    EXPECT_EQ(finishedRuns, 2);
    EXPECT_TRUE(console.done);
    EXPECT_EQ(console.result, kept);
    // Queued events are processed before the log is read, so the failure record can reach it.
    processPendingEvents();
    EXPECT_EQ(taskLogLines(), (QStringList{"task: RR-Range finished, status: true",
                                           "task: RR-Range finished, status: false"}));
}

TEST_F(RunhubRun, StartsThatCannotRunReturnAtOnce)
{

    // Registered under a name that the catalogue does not offer.
    RangeFraction unlisted(QStringLiteral("Unlisted"));
    RunhubConsole declined;
    RunhubObject declinedObject(&hub, &unlisted, &declined);
    int zeroProgress = 0;
    QObject::connect(&declined, &RunhubConsole::toAcquireProgress,
                     [&](int current, int sum) { zeroProgress += current == 0 && sum == 100; });
    // A task the catalogue does not offer makes start return without any progress signal and
    // without a result.
    declinedObject.start(RangeFraction::parameters(50, 2, 25, 75));
    EXPECT_FALSE(declined.done);
    EXPECT_EQ(zeroProgress, 0);

    // Connected to the console and the runner but never registered.
    RangeFraction loose;
    RunhubConsole unregistered(&loose, &hub);
    QObject::connect(&unregistered, &RunhubConsole::toAcquireProgress,
                     [&](int current, int sum) { zeroProgress += current == 0 && sum == 100; });
    // An unregistered function reports progress 0 of 100 once, then start returns without a run.
    unregistered.start();
    EXPECT_FALSE(unregistered.done);
    EXPECT_EQ(zeroProgress, 1);

    processPendingEvents();
    EXPECT_EQ(unlisted.calculations, 0);
    EXPECT_EQ(loose.calculations, 0);
    EXPECT_EQ(finishedRuns, 0);
    // Nothing was recorded, so no log folder was created.
    EXPECT_FALSE(QDir(QStringLiteral("log")).exists());
}

TEST_F(RunhubRun, RefusesFunctionsThatCannotMoveToAWorker)
{
    QObject owner;
    // Owned by owner, which deletes it at the end of the test.
    auto *parented = new RangeFraction();
    parented->setParent(&owner);
    RangeFraction elsewhere;
    QThread otherThread;
    elsewhere.moveToThread(&otherThread);

    WarningRecorder warnings;
    // A function with a parent, or one living in another thread, cannot be moved to a worker. Each
    // call warns once and leaves the function unregistered in its thread.
    hub.connectedWith(parented);
    hub.connectedWith(&elsewhere);

    EXPECT_EQ(warnings.warnings().size(), 2);
    EXPECT_EQ(hub.taskName(parented), QString());
    EXPECT_EQ(hub.taskName(&elsewhere), QString());
    EXPECT_EQ(parented->thread(), QThread::currentThread());
    EXPECT_FALSE(hub.existCal(rangeTask));

    RunhubConsole console(parented, &hub);
    int zeroProgress = 0;
    QObject::connect(&console, &RunhubConsole::toAcquireProgress,
                     [&](int current, int sum) { zeroProgress += current == 0 && sum == 100; });
    console.start();
    EXPECT_EQ(zeroProgress, 1);
    EXPECT_FALSE(console.done);
}

TEST_F(RunhubRun, WithoutContextNothingRunsAndNothingIsLogged)
{
    // The cast selects the AUTH_SET constructor; a bare nullptr would not pick one overload.
    Runhub withNull(static_cast<AUTH_SET *>(nullptr));
    QObject parent;
    // The parent owns this hub. Like the null-context hub it has no AUTH_SET, so runs, records,
    // translation and printing all do nothing.
    auto *withParent = new Runhub(&parent);
    for (Runhub *bare : {&withNull, withParent}) {
        RangeFraction function;
        RunhubConsole console;
        RunhubObject object(bare, &function, &console);
        object.start(RangeFraction::parameters(50, 2, 25, 75));
        EXPECT_FALSE(console.done);
        EXPECT_EQ(function.calculations, 0);

        bare->record(rangeTask, true, VData{{"Result/fraction", 0.5}});
        bare->autoTranslate();
        console.print(QStringLiteral("fraction"), QStringLiteral("printed.txt"));
        EXPECT_EQ(bare->authSet, nullptr);
    }
    processPendingEvents();
    EXPECT_FALSE(QDir(QStringLiteral("log")).exists());
    EXPECT_FALSE(QFile::exists(QStringLiteral("printed.txt")));
}

TEST_F(RunhubRun, StartsDuringARunNeverNestAndQueuedRunsFollowInOrder)
{
    RangeFraction first(rangeTask);
    RangeFraction second(secondTask);
    RunhubConsole firstConsole;
    RunhubConsole secondConsole;

    QStringList activated;
    QVector<int> finishedBeforeActivation;
    bool startsReturned = false;
    bool secondDoneInside = true;
    RunhubObject *secondStarter = nullptr;
    // Connected before the functions are registered, so it runs before any
    // function hears of the activation: the first run is then in progress.
    QObject::connect(&hub, &Runhub::activate, [&](const QString &task) {
        activated.append(task);
        finishedBeforeActivation.append(finishedRuns);
        if (activated.size() > 1)
            return;
        // The first run is still in progress here. This start and the three below only queue work,
        // and start returns without nesting a run.
        secondStarter->start(RangeFraction::parameters(40, 3, 10, 30));
        secondDoneInside = secondConsole.done;
        firstConsole.start();
        // Emitting started asks for a run by task name without going through a console.
        emit hub.started(secondTask);
        emit hub.started(rangeTask);
        startsReturned = true;
    });
    RunhubObject firstObject(&hub, &first, &firstConsole);
    RunhubObject secondObject(&hub, &second, &secondConsole);
    secondStarter = &secondObject;

    firstObject.start(RangeFraction::parameters(50, 2, 25, 75));

    EXPECT_TRUE(startsReturned);
    EXPECT_FALSE(secondDoneInside);
    // The four requests made inside the handler produce one further run per task, in the order
    // first requested. The counts 0, 1, 2 show that each run begins only after the one before has
    // finished.
    EXPECT_EQ(activated, (QStringList{rangeTask, secondTask, rangeTask}));
    EXPECT_EQ(finishedBeforeActivation, (QVector<int>{0, 1, 2}));
    EXPECT_EQ(finishedRuns, 3);
    EXPECT_TRUE(firstConsole.done);
    EXPECT_NEAR(resultDouble(firstConsole, "fraction"), rosinRammlerFraction(50, 2, 25, 75),
                1e-12);
    // The queued run used the parameters sent before it was queued.
    EXPECT_TRUE(secondConsole.done);
    EXPECT_NEAR(resultDouble(secondConsole, "fraction"), rosinRammlerFraction(40, 3, 10, 30),
                1e-12);
    EXPECT_EQ(taskLogLines(), (QStringList{"task: RR-Range finished, status: true",
                                           "task: RR-Second finished, status: true",
                                           "task: RR-Range finished, status: true"}));
}

TEST_F(RunhubRun, AStartWaitingBeforeTheRunBeginsCompletesToo)
{
    RangeFraction first(rangeTask);
    RangeFraction second(secondTask);
    RunhubConsole firstConsole;
    RunhubConsole secondConsole;
    RunhubObject firstObject(&hub, &first, &firstConsole);
    RunhubObject secondObject(&hub, &second, &secondConsole);

    // Reaches the first console's wait before the first run has begun.
    QMetaObject::invokeMethod(
        &hub, [&] { secondObject.start(RangeFraction::parameters(40, 3, 10, 30)); },
        Qt::QueuedConnection);
    // start processes events while it waits, which delivers the queued call before the first run
    // begins.
    firstObject.start(RangeFraction::parameters(50, 2, 25, 75));

    EXPECT_TRUE(firstConsole.done);
    EXPECT_TRUE(secondConsole.done);
    EXPECT_NEAR(resultDouble(firstConsole, "fraction"), rosinRammlerFraction(50, 2, 25, 75),
                1e-12);
    EXPECT_NEAR(resultDouble(secondConsole, "fraction"), rosinRammlerFraction(40, 3, 10, 30),
                1e-12);
}

TEST_F(RunhubRun, ADestroyedFunctionLeavesTheRegistryAndANewOneAtItsAddressRuns)
{
    // A function made in the storage of a destroyed one has its address.
    alignas(RangeFraction) unsigned char storage[sizeof(RangeFraction)];
    // Placement new into a stack buffer, so a later function can be built at exactly this address.
    auto *destroyed = new (storage) RangeFraction(rangeTask);
    hub.connectedWith(destroyed);
    ASSERT_EQ(hub.taskName(destroyed), rangeTask);
    bool workerDeleted = false;
    // After registration the function lives in its worker thread, and that worker is deleted
    // together with the function.
    QObject::connect(destroyed->thread(), &QObject::destroyed, [&] { workerDeleted = true; });
    // The explicit destructor removes the registry entry at once and deletes the worker before it
    // returns.
    destroyed->~RangeFraction();
    EXPECT_TRUE(workerDeleted);
    EXPECT_FALSE(hub.existCal(rangeTask));

    // Same address as before. The hub must report the new task, not the old entry.
    auto *successor = new (storage) RangeFraction(secondTask);
    {
        RunhubConsole console;
        RunhubObject object(&hub, successor, &console);
        EXPECT_EQ(hub.taskName(successor), secondTask);
        object.start(RangeFraction::parameters(50, 2, 25, 75));
        EXPECT_TRUE(console.done);
        EXPECT_EQ(console.taskName, secondTask);
    }
    EXPECT_EQ(successor->calculations, 1);
    // Placement new calls for an explicit destructor, which also removes the second task from the
    // registry.
    successor->~RangeFraction();
    EXPECT_FALSE(hub.existCal(secondTask));
}

TEST_F(RunhubRun, AFunctionDeletedInItsWorkerLeavesTheRegistry)
{
    // Deleted in its worker thread right after its calculation, during the run.
    auto *function = new RangeFraction(rangeTask);
    QObject::connect(function, &RunhubFunction::toStarted, function, &QObject::deleteLater);
    // Released from the destroyed signal in the worker thread. The activate handler waits up to
    // 10000 ms on it, so the function is surely gone before the run's wait begins.
    QSemaphore gone;
    QObject::connect(function, &QObject::destroyed, [&gone] { gone.release(); });
    {
        RunhubConsole console;
        RunhubObject object(&hub, function, &console);
        // Connected after the function's own activation, so the run's wait begins only once
        // the function is gone: the end of the run and the news of its death arrive together.
        QObject::connect(&hub, &Runhub::activate, &console,
                         [&gone] { EXPECT_TRUE(gone.tryAcquire(1, 10000)); });
        object.start(RangeFraction::parameters(50, 2, 25, 75));
        EXPECT_TRUE(console.done);
    }
    // Lets the queued notice of the function's death reach the hub before the registry is checked.
    processPendingEvents();
    ASSERT_FALSE(hub.existCal(rangeTask));

    // A new function under the dead one's task registers and runs normally.
    RangeFraction successor(rangeTask);
    RunhubConsole console;
    RunhubObject object(&hub, &successor, &console);
    object.start(RangeFraction::parameters(50, 2, 25, 75));
    EXPECT_TRUE(console.done);
    EXPECT_EQ(successor.calculations, 1);
    EXPECT_EQ(finishedRuns, 2);
}

TEST_F(RunhubRun, ADeadFunctionIsNeverFoundAgainEvenBeforeTheNewsOfItsDeathArrives)
{
    // PinnedFraction makes the successor land on the first function's address.
    auto *first = new PinnedFraction(rangeTask);
    const auto firstAddress = reinterpret_cast<quintptr>(first);
    QObject::connect(first, &RunhubFunction::toStarted, first, &QObject::deleteLater);
    hub.connectedWith(first);
    // Right after the first run, before this thread hears of the death: a new
    // function takes the dead one's address.
    PinnedFraction *successor = nullptr;
    // Runs at the end of the first run, before this thread learns the first function died. The
    // successor therefore reuses its address while the old entry may still exist.
    QObject::connect(&hub, qOverload<>(&Runhub::finished), [&] {
        if (successor)
            return;
        successor = new PinnedFraction(secondTask);
        hub.connectedWith(successor);
        EXPECT_EQ(hub.taskName(successor), secondTask);
        EXPECT_FALSE(hub.existCal(rangeTask));
    });

    // The second run is queued behind the first and must find no function.
    emit hub.started(rangeTask);
    // Queued behind the first run. With its function gone it neither calculates nor adds a
    // finished run.
    emit hub.started(rangeTask);
    processPendingEvents();
    ASSERT_NE(successor, nullptr);
    EXPECT_EQ(reinterpret_cast<quintptr>(successor), firstAddress);
    EXPECT_EQ(finishedRuns, 1);
    EXPECT_FALSE(hub.existCal(rangeTask));

    emit hub.started(secondTask);
    processPendingEvents();
    EXPECT_EQ(successor->calculations, 1);
    EXPECT_EQ(finishedRuns, 2);
    // Deleting only runs the destructor; the static block stays.
    delete successor;
}

TEST_F(RunhubRun, AFunctionDestroyedBeforeItFinishesEndsTheRun)
{
    // The hub's registry ends up without it: the function deletes itself after start and the run
    // still ends once.
    hub.connectedWith(new Vanishing(rangeTask));
    emit hub.started(rangeTask);
    processPendingEvents();
    EXPECT_EQ(finishedRuns, 1);
    EXPECT_FALSE(hub.existCal(rangeTask));
}

TEST_F(RunhubRun, DestroyingTheRunhubDeletesItsWorkerThreads)
{
    // Held in a unique_ptr so the hub can be destroyed in the middle of the test.
    auto owned = std::make_unique<Runhub>(&context);
    RangeFraction ran;
    RangeFraction idle(secondTask);
    RunhubConsole console;
    RunhubObject object(owned.get(), &ran, &console);
    // Registered but never run, yet it still gets a worker thread of its own.
    owned->connectedWith(&idle);
    object.start(RangeFraction::parameters(50, 2, 25, 75));
    ASSERT_TRUE(console.done);

    QVector<QThread *> workers{ran.thread(), idle.thread()};
    int destroyed = 0;
    for (QThread *worker : workers) {
        ASSERT_NE(worker, QThread::currentThread());
        QObject::connect(worker, &QObject::destroyed, [&] { ++destroyed; });
    }
    // Destroying the hub deletes both workers before reset returns.
    owned.reset();
    EXPECT_EQ(destroyed, 2);
}

} // namespace
