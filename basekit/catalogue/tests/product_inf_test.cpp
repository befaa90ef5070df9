/*
 * Tests PRODUCT_INF's default identity and setters, the config path it derives from the current
 * folder, the BasekitHost helpers for drive letters and processor-count output, the logical
 * processor count, and INI value round trips. Tests that touch files run inside a
 * ScopedWorkingFolder, so relative paths resolve in a fresh temporary folder.
 */
#include "basekithost.h"
#include "product_inf.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <fstream>
#include <string>

TEST(ProductInf, DefaultsAndArgumentOrder)
{
    const PRODUCT_INF defaults;
    EXPECT_EQ(defaults.name(), "Carvelle");
    EXPECT_EQ(defaults.edition(), "W0000");
    EXPECT_EQ(defaults.version(), "1.0");

    // The constructor takes name, edition and version in that order; the setters accept empty
    // strings.
    PRODUCT_INF given("Sizoria", "L384R", "1.2.1");
    EXPECT_EQ(given.name(), "Sizoria");
    EXPECT_EQ(given.edition(), "L384R");
    EXPECT_EQ(given.version(), "1.2.1");

    given.set_name("");
    given.set_edition("E");
    given.set_version("");
    EXPECT_EQ(given.name(), "");
    EXPECT_EQ(given.edition(), "E");
    EXPECT_EQ(given.version(), "");
}

TEST(ProductInf, ConfigPathFollowsTheCurrentFolderAndKeepsTheFileNameInConfig)
{
    ScopedWorkingFolder folder;
    // Characters unfit for a file name (slash, backslash, NUL, tab, newline) become "_", while
    // spaces and non-ASCII letters stay. So "../x" gives ".._x_config.ini", which stays inside
    // Config, and an empty name gives "_config.ini".
    const struct
    {
        QString name;
        QString fileName;
    } cases[] = {
        {"Sizoria", "Sizoria_config.ini"},
        {"", "_config.ini"},
        {"../x", ".._x_config.ini"},
        {"a\\b", "a_b_config.ini"},
        {QString("n") + QChar(0) + "l", "n_l_config.ini"},
        {"tab\there\n", "tab_here__config.ini"},
        {"名称 v2", "名称 v2_config.ini"},
    };
    for (const auto &c : cases) {
        const PRODUCT_INF identity(c.name, "e", "v");
        EXPECT_EQ(identity.filepath_config(), folder.path() + "/Config/" + c.fileName)
            << c.fileName.toStdString();
    }
}

TEST(ProductInf, DriveLetterTable)
{
    const struct
    {
        const char *path;
        bool windows;
    } cases[] = {
        {"C:/work", true},         {"Z:", true},          {"A:\\", true}, {"c:/work", false},
        {"//server/share", false}, {"/home/user", false}, {"", false},    {"C", false},
        {"1:/x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BasekitHost::startsWithDriveLetter(c.path), c.windows) << c.path;

    ScopedWorkingFolder folder;
    EXPECT_FALSE(PRODUCT_INF().b_is_windows());
}

TEST(ProductInf, ProcessorCountParserTakesTheFirstCountAboveZero)
{
    const struct
    {
        QString output;
        int count;
    } cases[] = {
        {"NumberOfLogicalProcessors  \r\r\n8  \r\r\n\r\r\n", 8},
        {"0 0 12", 12},
        {"", 0},
        {"no digits here", 0},
        {"-4 6", 6},
        {"16\n", 16},
        {"x\n0\n", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BasekitHost::parseProcessorCount(c.output), c.count) << c.output.toStdString();
}

namespace {

int processorLinesOfCpuinfo()
{
    std::ifstream in("/proc/cpuinfo");
    int count = 0;
    // Every line that contains "processor" anywhere is counted.
    for (std::string line; std::getline(in, line);) {
        if (line.find("processor") != std::string::npos)
            ++count;
    }
    return count;
}

} // namespace

TEST(ProductInf, LogicalProcessorCountIsTheCpuinfoCountWithoutAnyProgram)
{
    if (!QFile::exists("/proc/cpuinfo"))
        GTEST_SKIP() << "no /proc/cpuinfo on this host";
    const int expected = processorLinesOfCpuinfo();
    ASSERT_GT(expected, 0);

    // With no search path no shell, cat or wc could be started.
    const QByteArray path = qgetenv("PATH");
    // With PATH empty, the count must come from reading system data rather than from starting any
    // program.
    qputenv("PATH", "");
    const int count = PRODUCT_INF().cpu_logic_count();
    // PATH is restored before the check, so later tests in this process can still find programs.
    qputenv("PATH", path);
    EXPECT_EQ(count, expected);
}

TEST(ProductInf, IniValuesRoundTripAndMissingOnesAreInvalid)
{
    ScopedWorkingFolder folder;
    const PRODUCT_INF identity;
    const QString file = folder.file("sub/values.ini");
    // Reading from a file that does not exist yet gives an invalid value; the write then creates
    // the "sub" folder.
    EXPECT_FALSE(identity.read_ini_value(file, "A/b").isValid());

    identity.write_ini_value(file, "A/b", "wert ä");
    identity.write_ini_value(file, "A/c", 3);
    EXPECT_EQ(identity.read_ini_value(file, "A/b").toString(), "wert ä");
    // A number written as 3 reads back as the string "3".
    EXPECT_EQ(identity.read_ini_value(file, "A/c").toString(), "3");
    EXPECT_FALSE(identity.read_ini_value(file, "A/missing").isValid());
}
