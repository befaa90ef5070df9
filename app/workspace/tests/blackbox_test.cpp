/*
 * Runs the built program as a separate process under a private virtual X server and checks,
 * through the X window tree, that a window with the expected title appears. VirtualDisplay owns
 * the server for the test's lifetime, and windowTree queries it. The test copies the program into
 * a temporary tree, starts it with example arguments, stops it with SIGTERM and then checks that
 * it left no files behind.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace {

const QString exampleTitle = QStringLiteral("Sizoria 1.2.1 384R");

// An X server of its own for the test; ended with the object.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        // The server prints the number it took once it accepts clients.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // If the server never starts, name stays empty, isUp() is false and the test skips.
        if (!server.waitForStarted(5000)) {
            failure = server.errorString();
            return;
        }
        QElapsedTimer clock;
        clock.start();
        // Waits up to 10 s in 200 ms slices, and stops early if the server exits.
        while (!server.canReadLine() && clock.elapsed() < 10000
               && server.state() == QProcess::Running)
            server.waitForReadyRead(200);
        // An empty line means no display number arrived, so the server's error output becomes the
        // reason given.
        const QByteArray number = server.readLine().trimmed();
        if (number.isEmpty()) {
            failure = QString::fromLocal8Bit(server.readAllStandardError()).trimmed();
            return;
        }
        // The number 1 becomes ":1", the form the DISPLAY variable expects.
        name = QStringLiteral(":") + QString::fromLatin1(number);
    }

    ~VirtualDisplay()
    {
        // Asks the server to terminate first, and kills it only if it is still there after 5 s.
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
        server.waitForFinished(5000);
    }

    bool isUp() const { return !name.isEmpty(); }
    QString display() const { return name; }
    QString why() const
    {
        return failure.isEmpty() ? QStringLiteral("no display number") : failure;
    }

private:
    QProcess server;
    QString name;
    QString failure;
};

QString windowTree(const QString &display)
{
    QProcess query;
    query.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), display,
                                             QStringLiteral("-root"), QStringLiteral("-tree")});
    // A query that hangs gives an empty tree, which can never contain the title.
    if (!query.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput());
}

} // namespace

TEST(BlackBox, ProgramShowsItsTitledWindowUnderAnXServer)
{
    VirtualDisplay display;
    if (!display.isUp())
        GTEST_SKIP() << "No X server could start (Xvfb: " << display.why().toStdString() << ")";

    QTemporaryDir tree;
    ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("t/bin")));
    ASSERT_TRUE(QDir(tree.path()).mkpath(QStringLiteral("t/Project")));
    const QString program = tree.filePath(QStringLiteral("t/bin/sizoria"));
    // Runs a copy inside the temporary tree, so anything the program writes beside itself stays
    // within that tree.
    ASSERT_TRUE(QFile::copy(QStringLiteral(SIZORIA_PROGRAM), program));

    QProcess sizoria;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    sizoria.setProcessEnvironment(environment);
    sizoria.setWorkingDirectory(tree.path());
    // The arguments follow the start-up order: name, an unread second value, edition, version,
    // peak list, boundary list.
    sizoria.start(program,
                  {QStringLiteral("Sizoria"), QStringLiteral("-"), QStringLiteral("L384R"),
                   QStringLiteral("1.2.1"), QStringLiteral("0.7,0,3.5e-05,2.2:0.3,2,8e-05,0.4"),
                   QStringLiteral("0,2e-05,4e-05,6e-05,8e-05,0.0001")});
    ASSERT_TRUE(sizoria.waitForStarted(5000)) << sizoria.errorString().toStdString();

    QElapsedTimer clock;
    clock.start();
    bool shown = false;
    // Polls every 200 ms for at most 60 s, and matches the title in quotes, the way the window
    // tree prints names.
    while (!shown && clock.elapsed() < 60000 && sizoria.state() == QProcess::Running) {
        shown = windowTree(display.display())
                    .contains(QLatin1Char('"') + exampleTitle + QLatin1Char('"'));
        if (!shown)
            QThread::msleep(200);
    }
    // Recorded before the stop, so a program that exited on its own counts as a failure.
    const bool running = sizoria.state() == QProcess::Running;
    if (running)
        ::kill(static_cast<pid_t>(sizoria.processId()), SIGTERM);
    const bool ended = sizoria.waitForFinished(10000);
    if (!ended)
        sizoria.kill();
    sizoria.waitForFinished(5000);

    EXPECT_TRUE(shown) << "no window titled " << exampleTitle.toStdString()
                       << "; program output: " << sizoria.readAllStandardError().toStdString();
    EXPECT_TRUE(running) << "the program ended before it was stopped";
    EXPECT_TRUE(ended);
    EXPECT_TRUE(QFileInfo::exists(tree.filePath(QStringLiteral("t/bin/sizoria"))));
    // Only "t" may remain at the top of the tree, so the program created nothing in its working
    // directory.
    EXPECT_EQ(QDir(tree.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("t")});
}
