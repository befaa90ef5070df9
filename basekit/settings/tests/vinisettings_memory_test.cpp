/*
 * Checks VIniSettings on lists held in memory, with no file behind them. Each case builds the
 * object from a VData list. It then compares allKeys(), value() and data() after updates, merges
 * and removals. This checks that lookups and changes act on the first pair of a key, and that the
 * key list mirrors data() in order after every kind of change.
 */
#include "vinisettings.h"

#include <gtest/gtest.h>

namespace {

// Each value is the key's position as text, so {"a", "b"} gives a=0 and b=1.
VData pairs(const QStringList &keys)
{
    VData list;
    for (int i = 0; i < keys.size(); ++i)
        list.append(VDataItem(keys.at(i), QString::number(i)));
    return list;
}

QStringList keysOf(const VData &list)
{
    QStringList keys;
    for (const VDataItem &item : list)
        keys.append(item.first);
    return keys;
}

} // namespace

TEST(VIniSettingsMemory, DuplicateKeysActOnTheFirstPair)
{
    VIniSettings s(VData{{"k", "first"}, {"other", "o"}, {"k", "second"}});
    EXPECT_EQ(s.allKeys(), (QStringList{"k", "other", "k"}));
    EXPECT_EQ(s.value("k").toString(), "first");

    s.setValue("k", "changed");
    EXPECT_EQ(s.data().at(0).second.toString(), "changed");
    EXPECT_EQ(s.data().at(2).second.toString(), "second");

    // The removal drops position 0 from data and keys together, so the later "k" becomes the first
    // pair and value() now finds "second".
    EXPECT_TRUE(s.remove(QString("k")));
    EXPECT_EQ(s.allKeys(), (QStringList{"other", "k"}));
    EXPECT_EQ(s.value("k").toString(), "second");
    EXPECT_EQ(keysOf(s.data()), s.allKeys());
}

TEST(VIniSettingsMemory, UpdateKeepsPlaceAndNewKeyIsAppended)
{
    VIniSettings s(pairs({"a", "b"}));
    s.setValue("a", 7);
    s.setValue("c", 8);
    EXPECT_EQ(s.allKeys(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(s.value("a").toInt(), 7);
    EXPECT_EQ(s.value("c").toInt(), 8);
    EXPECT_FALSE(s.value("missing").isValid());
    EXPECT_TRUE(s.filepath().isEmpty());
}

TEST(VIniSettingsMemory, ForeignListOperationsLeaveTheObjectAlone)
{
    VIniSettings s(pairs({"a"}));
    VData list = pairs({"x", "y"});
    s.setValue("y", "new", &list);
    s.setValue("z", "added", &list);
    EXPECT_EQ(keysOf(list), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(list.at(1).second.toString(), "new");
    EXPECT_EQ(s.allKeys(), QStringList{"a"});
    EXPECT_EQ(s.value("z", &list).toString(), "added");
    EXPECT_EQ(s.allKeys(&list), (QStringList{"x", "y", "z"}));

    VData target{{"k", "old"}, {"m", "1"}, {"k", "dup"}};
    VData source{{"n", "2"}, {"k", "new"}, {"p", "3"}, {"n", "4"}};
    // The merge maps each key to its first index, so "k" at 0 takes "new" while "dup" at 2 stays.
    // "n" is appended at 3 and its later pair overwrites it with "4"; "p" follows at 4.
    s.setValue(&target, &source);
    EXPECT_EQ(keysOf(target), (QStringList{"k", "m", "k", "n", "p"}));
    EXPECT_EQ(target.at(0).second.toString(), "new");
    EXPECT_EQ(target.at(2).second.toString(), "dup");
    EXPECT_EQ(target.at(3).second.toString(), "4");

    // Every key is already present, so nothing is appended; each first pair only takes the value
    // of the last pair of its key in the copy.
    s.setValue(&target, &target);
    EXPECT_EQ(keysOf(target), (QStringList{"k", "m", "k", "n", "p"}));
    EXPECT_EQ(s.allKeys(), QStringList{"a"});
}

TEST(VIniSettingsMemory, NullListsActAsEmpty)
{
    VIniSettings s(pairs({"a"}));
    VData list = pairs({"x"});
    EXPECT_TRUE(s.allKeys(nullptr).isEmpty());
    EXPECT_FALSE(s.value("a", nullptr).isValid());
    s.setValue("x", 1, nullptr);
    s.setValue(nullptr, &list);
    s.setValue(&list, nullptr);
    EXPECT_EQ(keysOf(list), QStringList{"x"});
    EXPECT_EQ(s.allKeys(), QStringList{"a"});
}

TEST(VIniSettingsMemory, ReplaceOrMergeRebuildsTheKeyList)
{
    VIniSettings s(pairs({"a", "b"}));
    s.setValue(VData{{"b", "B"}, {"c", "C"}}, false);
    EXPECT_EQ(s.allKeys(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(s.value("b").toString(), "B");

    s.setValue(VData{{"z", "Z"}, {"z", "again"}}, true);
    EXPECT_EQ(s.allKeys(), (QStringList{"z", "z"}));
    EXPECT_EQ(s.value("z").toString(), "Z");
}

TEST(VIniSettingsMemory, RemoveListStopsAtTheFirstMissingKey)
{
    VIniSettings s(pairs({"a", "b"}));
    // The unknown "m" ends the loop before "b" is marked, yet the lists are still compacted, so
    // "a" is gone even though false comes back.
    EXPECT_FALSE(s.remove(QStringList{"a", "m", "b"}));
    EXPECT_EQ(s.allKeys(), QStringList{"b"});
    EXPECT_TRUE(s.remove(QStringList()));
    EXPECT_TRUE(s.contains(QStringList()));

    // A repeated key removes one more duplicate each time.
    VIniSettings dup(pairs({"x", "y", "x", "z"}));
    // The first "x" takes position 0 and the second takes position 2.
    EXPECT_TRUE(dup.remove(QStringList{"x", "x"}));
    EXPECT_EQ(dup.allKeys(), (QStringList{"y", "z"}));
    VIniSettings three(pairs({"x", "y", "x"}));
    // The third "x" finds both of its positions taken, so the loop stops before "y" is reached.
    EXPECT_FALSE(three.remove(QStringList{"x", "x", "x", "y"}));
    EXPECT_EQ(three.allKeys(), QStringList{"y"});
    EXPECT_EQ(keysOf(three.data()), three.allKeys());
}

TEST(VIniSettingsMemory, GroupsFollowTheFirstSlash)
{
    VIniSettings s(pairs({"Attribute/x", "top", "AttributeX/y", "a/Attribute/x", "Attribute",
                          "/lead", "Unit/x", "Attribute/y/z"}));
    // A key belongs if it has no slash and equals the group, or if it starts with "Attribute/";
    // "AttributeX/y" and "a/Attribute/x" do neither.
    EXPECT_EQ(s.allKeys("Attribute"), (QStringList{"Attribute/x", "Attribute", "Attribute/y/z"}));
    EXPECT_EQ(s.allKeys(""), (QStringList{"top", "Attribute"}));
    // Groups are the text before the first slash of each slashed key, in first-seen order without
    // repeats; "/lead" yields the empty group.
    EXPECT_EQ(s.allGroups(), (QStringList{"Attribute", "AttributeX", "a", "", "Unit"}));
    EXPECT_TRUE(s.contains(QStringList{"Unit/x", "top"}));
    EXPECT_FALSE(s.contains(QStringList{"Unit/x", "unit/x"}));

    EXPECT_FALSE(s.removeGroup("Missing"));
    EXPECT_TRUE(s.removeGroup("Attribute"));
    EXPECT_EQ(s.allKeys(),
              (QStringList{"top", "AttributeX/y", "a/Attribute/x", "/lead", "Unit/x"}));
}

TEST(VIniSettingsMemory, StyleSheetText)
{
    VIniSettings s(VData{{"ID/QtClassName", "QLabel"},
                         {"normal/color", "red"},
                         {"hover/color", "blue"},
                         {"normal/width", "3"}});
    // The "normal" block comes first under the bare selector, then each other group except "ID" as
    // selector:group.
    EXPECT_EQ(s.styleSheetFormat(),
              "QLabel{normal/color=red;normal/width=3;};QLabel:hover{hover/color=blue;};");

    VIniSettings noNormal(VData{{"hover/color", "blue"},
                                {"ID/QtClassName", "QLabel"},
                                {"pressed/color", "x"},
                                {"pressed/color", "later"}});
    // Each listed key shows its first value, so both "pressed/color" entries read "x".
    EXPECT_EQ(noNormal.styleSheetFormat(),
              "QLabel:hover{hover/color=blue;};QLabel:pressed{pressed/color=x;pressed/color=x;};");

    // A leading "/" makes the empty group, whose block lists every key without "/",
    // the empty key once.
    VIniSettings emptyGroup(
        VData{{"ID/QtClassName", "W"}, {"", "e"}, {"/lead", "l"}, {"top", "t"}, {"x/top", "y"}});
    // "top" is also filed under a group named "top", but only groups from allGroups() get a block,
    // so it appears once.
    EXPECT_EQ(emptyGroup.styleSheetFormat(), "W:{=e;top=t;};W:x{x/top=y;};");
}
