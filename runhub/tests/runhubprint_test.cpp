/*
 * Tests the helper program's print command by launching it with QProcess and checking its standard
 * output, standard error, exit code and any file it writes. runHelper collects these once the
 * helper finishes, and print builds the argument list "print key path value". gtest builds a new
 * fixture for each test, so each test gets its own ScopedWorkingFolder to work in. The cases cover
 * number formatting, replacing or keeping a target file, failed writes, unusable paths, devices
 * and pipes, a run without context, and what each constructor registers.
 */
#include "fifotap.h"
#include "runhubtestsupport.h"
#include "specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// An exitCode of -1 with empty output is what runHelper returns when the helper did not finish in
// time.
struct Outcome
{
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
};

// Waits up to 30 s. On timeout it kills the helper, waits up to 5 s more, records a failure and
// returns the default Outcome, so the caller's checks also fail instead of hanging.
Outcome runHelper(const QStringList &arguments)
{
    QProcess helper;
    helper.start(RUNHUB_PRINT_HELPER, arguments);
    Outcome outcome;
    if (!helper.waitForFinished(30000)) {
        helper.kill();
        helper.waitForFinished(5000);
        ADD_FAILURE() << "helper did not finish";
        return outcome;
    }
    outcome.out = helper.readAllStandardOutput();
    outcome.err = helper.readAllStandardError();
    outcome.exitCode = helper.exitCode();
    return outcome;
}

Outcome print(const QString &key, const QString &path, const QString &value)
{
    return runHelper({"print", key, path, value});
}

class RunhubPrint : public ::testing::Test
{
protected:
    ScopedWorkingFolder folder;
};

TEST_F(RunhubPrint, WritesFormatG6WithoutLineEnd)
{
    struct Case
    {
        QString key;
        QString value; // "-": the result lacks the key
        QByteArray printed;
    };
    // Expected output follows %g with six significant digits and no line end: 1234567 becomes
    // 1.23457e+06, and 0.00001234 is below 1e-4 so it takes exponent form, while 999999 still fits
    // in six digits. A "-" value leaves the key out and prints 0. The keys curve and undefined
    // print nothing, and neither does "Mass", so keys match only with the same case.
    const QVector<Case> cases = {
        {"mass", "3.14159265", "3.14159"},   {"mass", "999999", "999999"},
        {"mass", "1234567", "1.23457e+06"},  {"mass", "0.0001", "0.0001"},
        {"mass", "0.00001234", "1.234e-05"}, {"mass", "-2.5e-300", "-2.5e-300"},
        {"mass", "-", "0"},                  {"weight", "42", "42"},
        {"curve", "5", ""},                  {"undefined", "5", ""},
        {"Mass", "5", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.key + " " + c.value).toStdString());
        // The path is empty, so only standard output is compared.
        const Outcome outcome = print(c.key, QString(), c.value);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, c.printed);
    }
}

TEST_F(RunhubPrint, ReplacesTheFileOrLeavesItForKeysWithoutAValue)
{
    ASSERT_TRUE(writeText("out.txt", "old content\nsecond line\n"));
    // Keys that print nothing must leave an existing file unchanged, byte for byte.
    EXPECT_EQ(print("curve", "out.txt", "5").out, QByteArray());
    EXPECT_EQ(print("undefined", "out.txt", "5").out, QByteArray());
    EXPECT_EQ(readText("out.txt"), "old content\nsecond line\n");

    // A printed value replaces the whole file, old lines included, and adds no line end.
    EXPECT_EQ(print("mass", "out.txt", "1234567").out, "1.23457e+06");
    EXPECT_EQ(readText("out.txt"), "1.23457e+06");
    EXPECT_EQ(print("mass", "out.txt", "2").out, "2");
    EXPECT_EQ(readText("out.txt"), "2");

    // A missing key still creates a new file holding "0".
    EXPECT_EQ(print("mass", "new.txt", "-").out, "0");
    EXPECT_EQ(readText("new.txt"), "0");
}

TEST_F(RunhubPrint, AFailedWriteKeepsTheOldFileAndWarns)
{
    const QByteArray old = "old content that is longer than the limit";
    ASSERT_TRUE(writeText("out.txt", old));
    // The fifth argument makes the write fail. The value must still be printed, the warning must
    // name the file, and the old content must survive.
    const Outcome outcome = runHelper({"print", "mass", "out.txt", "1234567", "4"});
    EXPECT_EQ(outcome.out, "1.23457e+06");
    EXPECT_TRUE(outcome.err.contains("out.txt"));
    EXPECT_EQ(readText("out.txt"), QString::fromUtf8(old));
    // Hidden files are listed too, so any leftover temporary file beside out.txt would fail this
    // check.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"out.txt"});
}

TEST_F(RunhubPrint, RefusesFoldersAndCreatesNone)
{
    ASSERT_TRUE(QDir().mkdir("folder"));
    ASSERT_TRUE(writeText("plain", "x"));
    // The three paths cannot be written: a folder, a file in a folder that does not exist, and a
    // file under a plain file. In each case the value is still printed and a warning is written.
    for (const QString &path : {QString("folder"), QString("missing/out.txt"),
                                QString("plain/out.txt")}) {
        SCOPED_TRACE(path.toStdString());
        const Outcome outcome = print("mass", path, "7");
        EXPECT_EQ(outcome.out, "7");
        EXPECT_FALSE(outcome.err.isEmpty());
    }
    // Nothing may be created along the way: the folder stays empty, no "missing" folder appears,
    // and the plain file keeps its content.
    EXPECT_TRUE(QFileInfo("folder").isDir());
    EXPECT_TRUE(QDir("folder").isEmpty());
    EXPECT_FALSE(QFileInfo::exists("missing"));
    EXPECT_EQ(readText("plain"), "x");
}

TEST_F(RunhubPrint, WritesIntoDevicesAndPipesDirectly)
{
    // Writing to /dev/stdout reaches the same stream the value is printed on, so "2.5" shows up
    // twice.
    EXPECT_EQ(print("mass", "/dev/stdout", "2.5").out, "2.52.5");

    // makeFifo gives an empty string when it succeeds.
    ASSERT_EQ(SpecialFiles::makeFifo("pipe"), QString());
    // Opened first and without blocking, so that the child's open finds a reader.
    const FifoTap reader(QStringLiteral("pipe"));
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(print("mass", "pipe", "0.5").out, "0.5");
    EXPECT_EQ(reader.arrived(), "0.5");
    // After the write the path must still be a fifo and not a regular file that replaced it.
    EXPECT_TRUE(SpecialFiles::isFifo("pipe"));
}

TEST_F(RunhubPrint, WithoutContextNothingIsPrinted)
{
    // Without context the helper exits with 0, prints nothing and creates no file.
    const Outcome outcome = runHelper({"print-without-context", "mass", "out.txt"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, QByteArray());
    EXPECT_FALSE(QFileInfo::exists("out.txt"));
}

// Each constructor registers the names by itself; a fresh process shows which.
TEST(RunhubMetaTypes, ConstructorsRegisterTheVDataNames)
{
    struct Case
    {
        QString constructor;
        QByteArray report;
    };
    const QVector<Case> cases = {
        {"runhub", "000 110 "}, {"function", "000 110 "}, {"console", "000 111 "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.constructor.toStdString());
        EXPECT_EQ(runHelper({"types", c.constructor}).out, c.report);
    }
}

} // namespace
