/*
 * Checks the in-memory stores of AUTH_SET (settings, calculation, temporary and named default
 * groups) and how the settings store and the save and load helpers reach INI files. Each test gets
 * a fresh fixture: a temporary current folder and a set for the product "Sizoria" with an empty
 * catalogue. Absent keys are expected to give an invalid QVariant or an empty list. The pointer
 * forms are expected to give null on an empty store and otherwise fall back to the first pair.
 * Config tests depend on the temporary folder being current, because the config path is resolved
 * under "Config" in the current folder.
 */
#include "auth_set.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Keeps the first element of each pair in order, duplicates included, so tests can compare the key
// order of a VData.
QStringList keysOf(const VData &list)
{
    QStringList keys;
    for (const VDataItem &pair : list)
        keys.append(pair.first);
    return keys;
}

} // namespace

// The folder is declared before the set, so the temporary folder is already current when the set
// is built and may read a config. Members are destroyed in reverse order, so the set goes before
// the previous folder is restored.
class AuthSetStores : public ::testing::Test
{
protected:
    ScopedWorkingFolder folder;
    AUTH_SET set{PRODUCT_INF("Sizoria", "e", "v"), {}};
};

TEST_F(AuthSetStores, AbsentKeysGiveInvalidValuesAndEmptyLists)
{
    EXPECT_FALSE(set.value_set("k").isValid());
    EXPECT_FALSE(set.value_cal("k").isValid());
    EXPECT_FALSE(set.value_temp("k").isValid());
    EXPECT_TRUE(set.value_group("n").isEmpty());
    EXPECT_FALSE(set.value_group_at("n", "k").isValid());
    // Once group "n" exists, a key missing from it still reads as invalid, while a present key
    // gives its value.
    set.setDefaultSettings("n", {{"k", 1}});
    EXPECT_FALSE(set.value_group_at("n", "other").isValid());
    EXPECT_EQ(set.value_group_at("n", "k").toInt(), 1);
}

TEST_F(AuthSetStores, TempStoreUpdatesInPlaceAndDeletesTheFirstPair)
{
    set.set_temp("a", 1);
    set.set_temp("b", 2);
    // Setting an existing key replaces its value where it stands instead of adding a second "a".
    set.set_temp("a", 3);
    EXPECT_EQ(set.value_temp("a").toInt(), 3);
    // Deleting a key that is not there leaves the other pairs as they were.
    set.delete_temp("absent");
    EXPECT_EQ(set.value_temp("b").toInt(), 2);
    set.delete_temp("a");
    EXPECT_FALSE(set.value_temp("a").isValid());
    EXPECT_EQ(set.value_temp("b").toInt(), 2);
    // After its deletion, "a" can be set again as a new pair.
    set.set_temp("a", 4);
    EXPECT_EQ(set.value_temp("a").toInt(), 4);
}

TEST_F(AuthSetStores, DefaultSettingsReplaceTheWholeListOfAName)
{
    set.setDefaultSettings("n", {{"a", 1}, {"b", 2}});
    set.setDefaultSettings("m", {{"z", 0}});
    // The second call for "n" replaces its whole list, so "a" and "b" are gone. Duplicate keys are
    // kept as given, and the lookup returns the first "c", which is 3.
    set.setDefaultSettings("n", {{"c", 3}, {"c", 4}});
    const VData n = set.value_group("n");
    EXPECT_EQ(keysOf(n), (QStringList{"c", "c"}));
    EXPECT_EQ(set.value_group_at("n", "c").toInt(), 3);
    EXPECT_FALSE(set.value_group_at("n", "a").isValid());
}

TEST_F(AuthSetStores, PointerFormsChangeTheStoreInPlaceAndFallBackToTheFirstPair)
{
    // Every pointer form gives null while its store or group is empty.
    EXPECT_EQ(set.value_set_p("a"), nullptr);
    EXPECT_EQ(set.value_cal_p("a"), nullptr);
    EXPECT_EQ(set.value_group_p("n"), nullptr);
    EXPECT_EQ(set.value_group_at_p("n", "k"), nullptr);

    set.value_set_store = {{"a", 1}, {"b", 2}};
    *set.value_set_p("a") = 5;
    EXPECT_EQ(set.value_set("a").toInt(), 5);
    // An unknown key falls back to the first pair, which here is "a".
    EXPECT_EQ(set.value_set_p("x"), set.value_set_p("a"));
    *set.value_set_p("b") = 6;
    EXPECT_EQ(set.value_set("b").toInt(), 6);

    set.value_cal_store = {{"c", 1}};
    // The copy is taken before writing through the pointer; the check on it shows that the write
    // changes only the store.
    const VData copy = set.value_cal_store;
    *set.value_cal_p("c") = 9;
    EXPECT_EQ(set.value_cal("c").toInt(), 9);
    EXPECT_EQ(copy[0].second.toInt(), 1);

    // "first" is registered with an empty list so that it is the first group. An absent group name
    // then falls back to it, and a key lookup inside it gives null.
    set.setDefaultSettings("first", {});
    set.setDefaultSettings("n", {{"k", 1}, {"j", 2}});
    const VData before = set.value_group("n");
    EXPECT_EQ(set.value_group_p("absent"), set.value_group_p("first"));
    EXPECT_EQ(set.value_group_at_p("first", "k"), nullptr);
    *set.value_group_at_p("n", "j") = 7;
    *set.value_group_at_p("n", "absent") = 8;
    EXPECT_EQ(set.value_group_at("n", "j").toInt(), 7);
    EXPECT_EQ(set.value_group_at("n", "k").toInt(), 8);
    EXPECT_EQ(before[0].second.toInt(), 1);
    // Appending through the group pointer grows the stored list itself.
    set.value_group_p("n")->append({"new", 1});
    EXPECT_EQ(set.value_group_at("n", "new").toInt(), 1);
}

TEST_F(AuthSetStores, CalculationValuesTakeAttributeAndUnitPairs)
{
    // Input with only Result and Unit keys and no Attribute key adds nothing.
    set.getCalculationVData({{"Result/x", 1}, {"Unit/x", "m"}});
    EXPECT_TRUE(set.value_cal_store.isEmpty());

    set.value_cal_store = {{"keep", 0}, {"Unit/d50", "old"}};
    // Expected outcome: "keep" stays first, and the existing Unit/d50 is updated in place.
    // Attributes are appended in input order. Attribute/rho gets a Unit/rho with no value because
    // the input has no unit for it. "Attribute/a/b" gives the pair Attribute/b with no value,
    // while Unit/b takes "g".
    set.getCalculationVData({{"Unit/d50", "um"},
                             {"Attribute/d50", 10},
                             {"Attribute/rho", 7.8},
                             {"Attribute/a/b", 2},
                             {"Unit/b", "g"}});
    EXPECT_EQ(keysOf(set.value_cal_store),
              (QStringList{"keep", "Unit/d50", "Attribute/d50", "Attribute/rho", "Unit/rho",
                           "Attribute/b", "Unit/b"}));
    EXPECT_EQ(set.value_cal("Unit/d50").toString(), "um");
    EXPECT_EQ(set.value_cal("Attribute/d50").toInt(), 10);
    EXPECT_FALSE(set.value_cal("Unit/rho").isValid());
    EXPECT_FALSE(set.value_cal("Attribute/b").isValid());
    EXPECT_EQ(set.value_cal("Unit/b").toString(), "g");
}

TEST_F(AuthSetStores, SetValueInSetWritesTheWholeStoreWhenTheConfigFolderExists)
{
    // Without a Config folder, the value changes only in memory, and neither the file nor the
    // folder is created.
    set.setValueInSet("UI/Language", 1);
    EXPECT_EQ(set.value_set("UI/Language").toInt(), 1);
    EXPECT_FALSE(QFile::exists(folder.file("Config/Sizoria_config.ini")));
    EXPECT_FALSE(QFile::exists(folder.file("Config")));

    ASSERT_TRUE(writeText(folder.file("Config/Sizoria_config.ini"), "[Old]\nonly=file\n"));
    *set.value_set_p("UI/Language") = 0;
    set.setValueInSet("A/b", "x");
    // The whole store is merged into the existing file, keeping Old/only. Sections come out in
    // alphabetical order, each followed by a blank line.
    EXPECT_EQ(readText(folder.file("Config/Sizoria_config.ini")),
              "[A]\nb=x\n\n[Old]\nonly=file\n\n[UI]\nLanguage=0\n");
    // Keys read from the file are not added to the memory store, which keeps its own insertion
    // order.
    EXPECT_EQ(keysOf(set.value_set_store), (QStringList{"UI/Language", "A/b"}));

    // A second set built in the same folder loads the file, with keys in file order.
    AUTH_SET reread(PRODUCT_INF("Sizoria", "e", "v"), {});
    EXPECT_EQ(keysOf(reread.value_set_store), (QStringList{"A/b", "Old/only", "UI/Language"}));
}

TEST_F(AuthSetStores, SetValueInSetPersistsIntoAConfigSavedByAnEditor)
{
    // A byte-order mark and "#" comments, as common editors leave them.
    const QString config = folder.file("Config/Sizoria_config.ini");
    ASSERT_TRUE(writeText(config, "\xEF\xBB\xBF# settings\r\n[UI]\r\nLanguage=1\r\n"));
    AUTH_SET loaded(PRODUCT_INF("Sizoria", "e", "v"), {});
    // The "#" comment line yields no key, and the byte-order mark does not spoil the first
    // section.
    EXPECT_EQ(keysOf(loaded.value_set_store), QStringList{"UI/Language"});
    EXPECT_EQ(loaded.value_set("UI/Language").toString(), "1");

    // Rewriting drops the byte-order mark, the comment and the CRLF endings; the second write
    // replaces the value without duplicating it.
    loaded.setValueInSet("UI/Language", "2");
    EXPECT_EQ(readText(config), "[UI]\nLanguage=2\n");
    loaded.setValueInSet("UI/Language", "3");
    EXPECT_EQ(readText(config), "[UI]\nLanguage=3\n");
}

TEST_F(AuthSetStores, SaveAndLoadMergeAndReportTheOutcome)
{
    // The "sub" folder does not exist yet, and the save is still expected to succeed.
    const QString path = folder.file("sub/list.ini");
    VData list{{"g/b", "new"}, {"g/a", 1}};
    ASSERT_TRUE(set.save(path, &list));
    VData other{{"g/c", "3"}};
    // The second save merges into the file, so it holds g/a, g/b and g/c.
    ASSERT_TRUE(set.save(path, &other));

    VData target{{"g/b", "old"}, {"g/x", "3"}};
    // Load overwrites keys that are already present where they stand, keeps keys the file lacks,
    // and appends new file keys in file order.
    EXPECT_TRUE(set.load(path, &target));
    EXPECT_EQ(keysOf(target), (QStringList{"g/b", "g/x", "g/a", "g/c"}));
    EXPECT_EQ(target[0].second.toString(), "new");
    EXPECT_EQ(target[1].second.toString(), "3");

    // A null list makes both calls report failure.
    EXPECT_FALSE(set.save(path, nullptr));
    EXPECT_FALSE(set.load(path, nullptr));

    // A file in place of the folder cannot be written.
    ASSERT_TRUE(writeText(folder.file("blocked"), ""));
    EXPECT_FALSE(set.save(folder.file("blocked/list.ini"), &list));

    // UTF-16 is no INI text QSettings can parse, and the load says so.
    const QString wide = QStringLiteral("[g]\nw=1\n");
    ASSERT_TRUE(writeText(folder.file("wide.ini"),
                          QByteArray("\xff\xfe")
                              + QByteArray(reinterpret_cast<const char *>(wide.utf16()),
                                           wide.size() * 2)));
    VData untouched{{"g/w", "kept"}};
    // The failed load also leaves the target list untouched.
    EXPECT_FALSE(set.load(folder.file("wide.ini"), &untouched));
    EXPECT_EQ(untouched[0].second.toString(), "kept");
}
