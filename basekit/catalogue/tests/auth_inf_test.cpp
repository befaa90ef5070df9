/*
 * Checks AUTH_INF defaults and the lookups by mode name: the keys of a mode, found by raw or
 * translated name, the modes a parameter belongs to, and whether one mode or any mode holds a key.
 */
#include "catalogueitems.h"

#include <gtest/gtest.h>

TEST(AuthInf, Defaults)
{
    const AUTH_INF item;
    EXPECT_EQ(item.number, 0);
    EXPECT_EQ(item.name, "Default");
    EXPECT_EQ(item.name_tr, "Default");
    EXPECT_EQ(item.description, "");
    EXPECT_EQ(item.icon, "");
    EXPECT_EQ(item.type, "undefined");
    EXPECT_EQ(item.type_tr, "undefined");
    EXPECT_EQ(item.group, "model");
    EXPECT_EQ(item.group_tr, "model");
    EXPECT_FALSE(item.exclusive_group);
    EXPECT_TRUE(item.lib_name.isEmpty());
    EXPECT_EQ(item.inner_mode_count, 1);
    EXPECT_EQ(item.inner_mode_description, QStringList{""});
    EXPECT_EQ(item.inner_mode_nameList, QStringList{"Default"});
    EXPECT_EQ(item.inner_mode_nameList_tr, QStringList{"Default"});
    EXPECT_TRUE(item.inner_mode_parameterList.isEmpty());
    EXPECT_EQ(item.trObjectName, "");
    EXPECT_EQ(item.codeFunctionName, "");
    EXPECT_TRUE(item.output_results.isEmpty());
    EXPECT_TRUE(item.extraKey.isEmpty());

    // With no forms held every lookup is empty, even for the default mode's own name.
    EXPECT_TRUE(item.inner_mode_keylist_of("Default").isEmpty());
    EXPECT_FALSE(item.inner_mode_contains("Default", "Default"));
    EXPECT_FALSE(item.inner_mode_contains("Default"));
    EXPECT_TRUE(item.parameter_belonglist("Default").isEmpty());
}

TEST(AuthInf, KeyListsByRawOrTranslatedModeName)
{
    const AUTH_INF item = twoModeItem();
    EXPECT_EQ(item.inner_mode_keylist_of("Alpha"), (QStringList{"x", "y"}));
    EXPECT_EQ(item.inner_mode_keylist_of("A"), (QStringList{"x", "y"}));
    EXPECT_EQ(item.inner_mode_keylist_of("B"), QStringList{"y"});
    // Mode names match case-sensitively.
    EXPECT_TRUE(item.inner_mode_keylist_of("a").isEmpty());
    EXPECT_TRUE(item.inner_mode_keylist_of("alpha").isEmpty());

    // The belong list gives raw mode names, not translated ones.
    EXPECT_EQ(item.parameter_belonglist("y"), (QStringList{"A", "B"}));
    EXPECT_EQ(item.parameter_belonglist("x"), QStringList{"A"});
    EXPECT_TRUE(item.parameter_belonglist("z").isEmpty());
    EXPECT_TRUE(item.inner_mode_contains("Beta", "y"));
    EXPECT_FALSE(item.inner_mode_contains("Beta", "x"));
    EXPECT_TRUE(item.inner_mode_contains("x"));
    EXPECT_FALSE(item.inner_mode_contains("z"));
    // Without a mode the key is looked for in every mode, again case-sensitively.
    EXPECT_FALSE(item.inner_mode_contains("Y"));
}

TEST(AuthInf, RawNameWinsOverAnEqualTranslatedName)
{
    AUTH_INF item = twoModeItem();
    // Mode A's translated name is now "B", yet "B" still finds mode B, since raw names are tried
    // first.
    item.inner_mode_nameList_tr = QStringList{"B", "Beta"};
    EXPECT_EQ(item.inner_mode_keylist_of("B"), QStringList{"y"});
}

TEST(AuthInf, ShortFormsAndMissingEntriesReadNothing)
{
    AUTH_INF item = twoModeItem();
    // Forms with fewer than two strings are skipped, the key is the second string, and repeated
    // keys are kept; only mode A has an entry, so B finds nothing.
    item.inner_mode_parameterList = {{QStringList(), QStringList{"g"}, setsForm("g", "x"),
                                      QStringList{"g", "twoStrings"}, setsForm("g", "x")}};
    EXPECT_EQ(item.inner_mode_keylist_of("A"), (QStringList{"x", "twoStrings", "x"}));
    EXPECT_TRUE(item.inner_mode_keylist_of("B").isEmpty());
    EXPECT_EQ(item.parameter_belonglist("x"), QStringList{"A"});
    EXPECT_FALSE(item.inner_mode_contains("Beta", "x"));
}
