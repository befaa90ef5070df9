/*
 * Tests AUTH_SET's file paths, its log writing, its language tables and its code texts. Paths are
 * formed from the current working folder at each call, so a set built before entering a
 * ScopedWorkingFolder still writes into that folder. Slashes in a product name become underscores,
 * so the log and config files stay inside their folders. Code texts come from the catalogue's
 * items or from item files given by path.
 */
#include "auth_set.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

// Drops the "yyyy-MM-dd hh:mm:ss " prefix, 19 characters plus a space, after removing the empty
// piece left by the final newline.
QStringList linesWithoutStamps(const QString &text)
{
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        line = line.mid(20);
    return lines;
}

} // namespace

TEST(AuthSetFiles, PathsAreFormedFromTheCurrentFolderAtEachCall)
{
    // Built before any scoped folder exists.
    AUTH_SET set(PRODUCT_INF("Sizoria", "e", "v"), {});
    ScopedWorkingFolder first;
    EXPECT_EQ(set.filepath_config(), first.path() + "/Config/Sizoria_config.ini");
    EXPECT_EQ(set.filepath_update_inf(), first.path() + "/Config/update.ini");
    EXPECT_EQ(set.filepath_updater(), first.path() + "/Update/Update.sh");
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // The log name uses today's local date.
    EXPECT_EQ(set.filepath_log(), first.path() + "/log/" + today + "_Sizoria.log");
    {
        ScopedWorkingFolder second;
        EXPECT_EQ(set.filepath_config(), second.path() + "/Config/Sizoria_config.ini");
    }
    // After the inner folder ends, paths follow the first folder again.
    EXPECT_EQ(set.filepath_config(), first.path() + "/Config/Sizoria_config.ini");
}

TEST(AuthSetFiles, LogAppendsStampedUtf8LinesAndFollowsTheCurrentFolder)
{
    AUTH_SET set(PRODUCT_INF("Sizoria", "e", "v"), {});
    ScopedWorkingFolder first;
    set.log("task: PSD finished, status: true");
    // Non-ASCII text must come back unchanged through readText.
    set.log("Größe 粒度");
    const QString firstLog = set.filepath_log();
    {
        ScopedWorkingFolder second;
        set.log("elsewhere");
        // The inner folder's log holds only the line written while it was current.
        EXPECT_EQ(linesWithoutStamps(readText(set.filepath_log())), QStringList{"elsewhere"});
    }
    const QString text = readText(firstLog);
    EXPECT_EQ(linesWithoutStamps(text),
              (QStringList{"task: PSD finished, status: true", "Größe 粒度"}));
    // Spaces at positions 10 and 19 separate the date, the time and the text.
    EXPECT_EQ(text.mid(10, 1), " ");
    EXPECT_EQ(text.mid(19, 1), " ");
}

TEST(AuthSetFiles, EmptyAndHostileProductNamesStayInsideLogAndConfig)
{
    ScopedWorkingFolder folder;
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");

    AUTH_SET empty(PRODUCT_INF("", "e", "v"), {});
    // An empty product name leaves only the fixed parts of each name.
    EXPECT_EQ(empty.filepath_config(), folder.path() + "/Config/_config.ini");
    EXPECT_EQ(empty.filepath_log(), folder.path() + "/log/" + today + "_.log");

    AUTH_SET hostile(PRODUCT_INF("../../x", "e", "v"), {});
    // Slashes become underscores, and the resulting leading dots make the files hidden, hence
    // QDir::Hidden in the listings.
    EXPECT_EQ(hostile.filepath_config(), folder.path() + "/Config/.._.._x_config.ini");
    hostile.log("kept inside");
    // The Config folder is made here before setValueInSet, which is expected to write the config
    // file into it.
    ASSERT_TRUE(folder.makeFolder("Config"));
    hostile.setValueInSet("A/b", 1);
    EXPECT_EQ(QDir(folder.file("log")).entryList(QDir::Files | QDir::Hidden),
              QStringList{today + "_.._.._x.log"});
    EXPECT_EQ(QDir(folder.file("Config")).entryList(QDir::Files | QDir::Hidden),
              QStringList{".._.._x_config.ini"});
    // Nothing besides Config and log is created in the working folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"Config", "log"}));
}

TEST(AuthSetFiles, LogLineIsLostWhenTheFolderCannotBeMade)
{
    ScopedWorkingFolder folder;
    // A plain file named log stands where the log folder would go.
    ASSERT_TRUE(writeText(folder.file("log"), ""));
    AUTH_SET set(PRODUCT_INF("P", "e", "v"), {});
    set.log("lost");
    // The log call returns normally and the file is left as it was.
    EXPECT_TRUE(QFileInfo(folder.file("log")).isFile());
}

TEST(AuthSetFiles, LanguageTables)
{
    const AUTH_SET set(PRODUCT_INF(), {});
    const struct
    {
        int id;
        const char *code;
    } codes[] = {{1, "zh_CN"}, {0, "en"}, {-1, "en"}, {2, "en"}, {49, "en"}, {50, "en"}};
    for (const auto &c : codes)
        EXPECT_EQ(set.language_local(c.id), c.code) << c.id;

    const struct
    {
        const char *code;
        int id;
    } ids[] = {{"en", 0}, {"zh_CN", 1}, {"zh_cn", 0}, {"de", 0}, {"", 0}};
    for (const auto &c : ids)
        EXPECT_EQ(set.language_ID(c.code), c.id) << c.code;

    EXPECT_EQ(set.language_local(), QLocale::system().name());
}

TEST(AuthSetFiles, CodeTextsComeFromItemFilesAndFromTheCatalogue)
{
    ScopedWorkingFolder folder;
    AUTH_INF first;
    first.name = "First";
    AUTH_INF second;
    second.name = "Second";
    second.trObjectName = "Ctx";
    ASSERT_TRUE(folder.makeFolder("items"));
    // Saved in reverse order; the texts below follow the order of the paths passed, not the order
    // the files were written.
    second.save_ini(folder.file("items/second.ini"));
    first.save_ini(folder.file("items/first.ini"));

    const AUTH_SET set(PRODUCT_INF(), {first, second});
    // One text per item, in catalogue order, matching each item's to_code().
    const QStringList catalogueTexts = set.AUTH_INF_list_to_code();
    ASSERT_EQ(catalogueTexts.size(), 2);
    EXPECT_EQ(catalogueTexts[0], set.AUTH_INF_DATA()[0].to_code());
    EXPECT_EQ(catalogueTexts[1], set.AUTH_INF_DATA()[1].to_code());

    AUTH_INF readSecond;
    readSecond.load_ini(folder.file("items/second.ini"));
    AUTH_INF readFirst;
    readFirst.load_ini(folder.file("items/first.ini"));
    // The missing file and the folder are skipped, and the two readable files give texts equal to
    // loading them and calling to_code().
    const QStringList fileTexts = set.generate_AUTH_INF_to_code(
        {folder.file("items/second.ini"), folder.file("items/missing.ini"), folder.file("items"),
         folder.file("items/first.ini")});
    EXPECT_EQ(fileTexts, (QStringList{readSecond.to_code(), readFirst.to_code()}));
    EXPECT_TRUE(fileTexts[0].contains("Second"));
    EXPECT_TRUE(set.generate_AUTH_INF_to_code({}).isEmpty());
}
