/*
 * Tests AUTH_SET's constructors: which product identity and config store each one ends with, when
 * it writes the update information or a log line, and which zone its time stamp uses. Each test
 * runs in its own ScopedWorkingFolder and writes Config/<name>_config.ini files first. Store
 * entries are "section/key" pairs, and A/b comes ahead of UI/Language even though the file lists
 * UI first.
 */
#include "auth_set.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// An item with only its name set and every other field at its default.
AUTH_INF namedItem(const QString &name)
{
    AUTH_INF item;
    item.name = name;
    return item;
}

// File names in the working folder's log subfolder; the list is empty when that folder does not
// exist.
QStringList logFiles(const ScopedWorkingFolder &folder)
{
    return QDir(folder.file("log")).entryList(QDir::Files);
}

} // namespace

TEST(AuthSetConstruction, EmptyItemListLogsUnderTheDefaultNameAndKeepsTheDefaults)
{
    ScopedWorkingFolder folder;
    ASSERT_TRUE(writeText(folder.file("Config/Carvelle_config.ini"), "[UI]\nLanguage=1\n"));
    ASSERT_TRUE(writeText(folder.file("Config/Sizoria_config.ini"), "[UI]\nLanguage=1\n"));

    // With no items, the four-argument constructor keeps the default identity (name, W0000, 1.0).
    // It reads no config (even though the default product's file exists), sets no stamp, writes no
    // update file, and logs one line under the default name.
    const AUTH_SET set("Sizoria", "1.2.1", "L384R", {});

    EXPECT_EQ(set.time_stamp(), "");
    EXPECT_EQ(set.product.name(), "Carvelle");
    EXPECT_EQ(set.product.edition(), "W0000");
    EXPECT_EQ(set.product.version(), "1.0");
    EXPECT_TRUE(set.value_set_store.isEmpty());
    EXPECT_EQ(set.model_count(), 0);
    EXPECT_FALSE(QFile::exists(folder.file("Config/update.ini")));

    const QStringList files = logFiles(folder);
    ASSERT_EQ(files.size(), 1);
    // The log file is named by the local date and the default product name.
    const QRegularExpression name("^(\\d{4}-\\d{2}-\\d{2})_Carvelle\\.log$");
    const QRegularExpressionMatch match = name.match(files.first());
    ASSERT_TRUE(match.hasMatch()) << files.first().toStdString();
    const QString line = readText(folder.file("log/" + files.first()));
    // The line holds the same date, a time, a fixed message and one newline, and nothing else.
    const QRegularExpression format("^" + match.captured(1)
                                    + " \\d{2}:\\d{2}:\\d{2} Basekit的模块录入不能为空\\n$");
    EXPECT_TRUE(format.match(line).hasMatch()) << line.toStdString();
}

TEST(AuthSetConstruction, MainConstructorTakesNameVersionEditionAndItsOwnConfig)
{
    ScopedWorkingFolder folder;
    // Only the product's own config is read; Other_config.ini stays out of the store.
    ASSERT_TRUE(writeText(folder.file("Config/Sizoria_config.ini"), "[UI]\nLanguage=1\n[A]\nb=x\n"));
    ASSERT_TRUE(writeText(folder.file("Config/Other_config.ini"), "[Z]\nz=1\n"));

    const AUTH_SET set("Sizoria", "1.2.1", "L384R", {namedItem("One"), namedItem("Two")});

    EXPECT_EQ(set.product.name(), "Sizoria");
    EXPECT_EQ(set.product.version(), "1.2.1");
    EXPECT_EQ(set.product.edition(), "L384R");
    ASSERT_EQ(set.value_set_store.size(), 2);
    EXPECT_EQ(set.value_set_store[0].first, "A/b");
    EXPECT_EQ(set.value_set_store[0].second.toString(), "x");
    EXPECT_EQ(set.value_set_store[1].first, "UI/Language");
    EXPECT_EQ(set.value_set_store[1].second.toString(), "1");
    EXPECT_EQ(set.model_count(), 2);
    EXPECT_EQ(set.AUTH_INF_DATA()[1].number, 1);
    // A non-empty item list writes no log line.
    EXPECT_TRUE(logFiles(folder).isEmpty());

    // The arguments are taken as name, version, edition in that order, without checks, so swapped
    // strings end up in swapped fields.
    const AUTH_SET swapped("Sizoria", "L384R", "1.2.1", {namedItem("One")});
    EXPECT_EQ(swapped.product.version(), "L384R");
    EXPECT_EQ(swapped.product.edition(), "1.2.1");
}

TEST(AuthSetConstruction, IdentityConstructorRunsEveryStepAlsoWithoutItems)
{
    ScopedWorkingFolder folder;
    ASSERT_TRUE(writeText(folder.file("Config/Pn_config.ini"), "[S]\nk=v\n"));

    // The identity constructor stamps the set and reads the config even with an empty item list.
    const AUTH_SET set(PRODUCT_INF("Pn", "Ed", "Ve"), {});

    EXPECT_FALSE(set.time_stamp().isEmpty());
    EXPECT_EQ(set.product.name(), "Pn");
    EXPECT_EQ(set.product.edition(), "Ed");
    EXPECT_EQ(set.product.version(), "Ve");
    ASSERT_EQ(set.value_set_store.size(), 1);
    EXPECT_EQ(set.value_set("S/k").toString(), "v");
    EXPECT_TRUE(logFiles(folder).isEmpty());
}

TEST(AuthSetConstruction, DefaultConstructorReadsTheDefaultProductsConfig)
{
    ScopedWorkingFolder folder;
    ASSERT_TRUE(writeText(folder.file("Config/Carvelle_config.ini"), "[UI]\nLanguage=0\n"));

    // The default constructor reads the default product's config but sets no stamp and holds no
    // items.
    const AUTH_SET set;

    EXPECT_EQ(set.time_stamp(), "");
    EXPECT_EQ(set.product.name(), "Carvelle");
    EXPECT_EQ(set.value_set("UI/Language").toString(), "0");
    EXPECT_EQ(set.model_count(), 0);
}

TEST(AuthSetConstruction, StampIsUtcWhileLogLinesAreLocal)
{
    ScopedWorkingFolder folder;
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    // A POSIX zone string: a negative offset here means east of UTC, so local time is UTC plus 5 h
    // 30 min.
    qputenv("TZ", "XYZ-05:30"); // 5 h 30 min east of UTC

    const QDateTime before = QDateTime::currentDateTimeUtc();
    AUTH_SET set("P", "1", "E", {namedItem("One")});
    set.log("line");
    const QDateTime after = QDateTime::currentDateTimeUtc();

    // The zone is restored before any ASSERT, which could return early and leave TZ changed for
    // later tests.
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");

    // The stamp is read as UTC and must fall between before and after; 1 s of slack is allowed
    // because the stamp has only whole seconds.
    QDateTime stamp = QDateTime::fromString(set.time_stamp(), "yyyy-MM-dd hh:mm:ss");
    stamp.setTimeSpec(Qt::UTC);
    ASSERT_TRUE(stamp.isValid()) << set.time_stamp().toStdString();
    EXPECT_GE(stamp.secsTo(after), 0);
    EXPECT_LE(stamp.secsTo(before), 1);

    const QStringList files = logFiles(folder);
    ASSERT_EQ(files.size(), 1);
    const QString line = readText(folder.file("log/" + files.first()));
    // The log line's first 19 characters are read as if they were UTC, so their distance from the
    // stamp is the zone offset, 19800 s, within 2 s.
    QDateTime logged = QDateTime::fromString(line.left(19), "yyyy-MM-dd hh:mm:ss");
    logged.setTimeSpec(Qt::UTC);
    ASSERT_TRUE(logged.isValid()) << line.toStdString();
    const qint64 offset = stamp.secsTo(logged);
    EXPECT_GE(offset, 5 * 3600 + 30 * 60 - 2);
    EXPECT_LE(offset, 5 * 3600 + 30 * 60 + 2);
    // The log file name starts with the same local date as the line.
    EXPECT_TRUE(files.first().startsWith(line.left(10)));
}

TEST(AuthSetConstruction, UpdateInformationIsWrittenForAnUpdateItemAndAnUnreservedName)
{
    // In these cases, update.ini is written only when an item is named exactly Update, with case
    // counting. Product names such as member, MEMBER, Mem-ber, mem_ber_ship and GENERAL block the
    // write, while Generals, Membership2 and ../x do not.
    const struct
    {
        QString product;
        QStringList items;
        bool written;
    } cases[] = {
        {"Sizoria", {"Update"}, true},
        {"Generals", {"Update"}, true},
        {"Membership2", {"One", "Update"}, true},
        {"Sizoria", {"Update", "Update"}, true},
        {"../x", {"Update"}, true},
        {"member", {"Update"}, false},
        {"MEMBER", {"Update"}, false},
        {"Mem-ber", {"Update"}, false},
        {"mem_ber_ship", {"Update"}, false},
        {"GENERAL", {"Update"}, false},
        {"Sizoria", {"update", "UPDATE"}, false},
        {"Sizoria", {"One"}, false},
    };
    for (const auto &c : cases) {
        // A fresh folder per case, so an update.ini written by one case cannot satisfy or spoil
        // the next.
        ScopedWorkingFolder folder;
        QVector<AUTH_INF> items;
        for (const QString &name : c.items)
            items.append(namedItem(name));
        const AUTH_SET set(c.product, "1.2.1", "L384R", items);
        const QString text = readText(folder.file("Config/update.ini"));
        // The expected text has one Current section with Edition, Name and Version in that order,
        // holding the values given to the constructor.
        if (c.written)
            EXPECT_EQ(text, "[Current]\nEdition=L384R\nName=" + c.product + "\nVersion=1.2.1\n")
                << c.product.toStdString();
        else
            EXPECT_FALSE(QFile::exists(folder.file("Config/update.ini")))
                << c.product.toStdString();
    }
}
