/*
 * Tests AUTH_SET's exclusive-group bookkeeping over the exampleCatalogue() fixture: raw and
 * translated group name lists, mode rows per group, current mode numbers and how they change, and
 * lookups of items by position or name. Every group lookup accepts the raw or the translated group
 * name. Unknown names give an empty string, an empty list, 0, -1 or nullptr rather than failing.
 * append() renumbers all items and rebuilds the group tables. clear() empties the items and the
 * identity but keeps the group name lists and current modes.
 */
#include "auth_set.h"
#include "catalogue_fixture.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

class AuthSetCatalogue : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so the working folder is in place before the
    // set's constructor runs and writes any files.
    ScopedWorkingFolder folder;
    AUTH_SET set{PRODUCT_INF("P", "e", "v"), exampleCatalogue()};
};

TEST_F(AuthSetCatalogue, GroupsRowsAndCurrentModesOfTheExample)
{
    // Raw names appear once each, in order of first appearance; translated names line up with them
    // by position.
    EXPECT_EQ(set.exclusive_group_namelist(), (QStringList{"G", "H"}));
    EXPECT_EQ(set.exclusive_group_namelist_global(), (QStringList{"Gt", "Ht"}));
    EXPECT_EQ(set.currentExclusiveGroupList(), (VStringPairList{{"G", "Gt"}, {"H", "Ht"}}));
    // model_group takes a group position: 1 gives H, while 2 (past the end) and -1 give an empty
    // string.
    EXPECT_EQ(set.model_group(1), "H");
    EXPECT_EQ(set.model_group(2), "");
    EXPECT_EQ(set.model_group(-1), "");
    EXPECT_EQ(set.model_group_global(0), "Gt");

    // Rows (G, 0, 0), (G, 0, 1), (G, 1, 2), (H, 2, 0); K has none.
    EXPECT_EQ(set.exclusive_group_mode_count("G"), 3);
    // The translated name Ht reaches the same single row as H.
    EXPECT_EQ(set.exclusive_group_mode_count("Ht"), 1);
    EXPECT_EQ(set.exclusive_group_mode_count("K"), 0);
    // The item behind each row of Gt: rows 0 and 1 come from Alpha, row 2 from Beta, and row 3
    // lies past G's three rows, so it gives an empty string.
    const char *behind[] = {"Alpha", "Alpha", "Beta", ""};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(set.exclusive_group_orginal_model("Gt", k), behind[k]) << k;
    EXPECT_EQ(set.exclusive_group_orginal_model("H", 0), "Gamma");
    EXPECT_EQ(set.exclusive_group_orginal_model("G", -1), "");

    // Every known group starts at mode 0; a name outside the group list gives -1.
    EXPECT_EQ(set.exclusive_group_select("G"), 0);
    EXPECT_EQ(set.exclusive_group_select("H"), 0);
    EXPECT_EQ(set.exclusive_group_select("K"), -1);
}

TEST_F(AuthSetCatalogue, SetModeByNumberOnlyWithinTheGroupsModes)
{
    // Setting by the translated name changes the raw group's mode.
    set.exclusive_group_set_mode("Gt", 2);
    EXPECT_EQ(set.exclusive_group_select("G"), 2);
    // Neither -1 nor 3 is a row of G (rows 0..2), so both calls are ignored and the mode stays 2.
    for (int k : {-1, 3})
        set.exclusive_group_set_mode("G", k);
    EXPECT_EQ(set.exclusive_group_select("Gt"), 2);
    // H has one row, so mode 1 is rejected and H stays at 0.
    set.exclusive_group_set_mode("H", 1);
    EXPECT_EQ(set.exclusive_group_select("H"), 0);

    // The pointer reaches the stored mode itself, and writing through it (below) changes what
    // select returns without any range check.
    int *mode = set.exclusive_group_mode_pointer("Ht");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(*mode, 0);
    set.exclusive_group_set_mode("G", 1);
    EXPECT_EQ(*set.exclusive_group_mode_pointer("G"), 1);
    *set.exclusive_group_mode_pointer("G") = 0;
    EXPECT_EQ(set.exclusive_group_select("G"), 0);
    EXPECT_EQ(set.exclusive_group_mode_pointer("K"), nullptr);

    // Rebuilding keeps the row counts and leaves G's current mode at 0.
    set.refresh_group();
    EXPECT_EQ(set.exclusive_group_mode_count("G"), 3);
    EXPECT_EQ(set.exclusive_group_select("G"), 0);
}

TEST_F(AuthSetCatalogue, LookupsByPositionAndName)
{
    EXPECT_EQ(set.model_count(), 4);
    EXPECT_EQ(set.model_name(2), "Gamma");
    EXPECT_EQ(set.model_name_global(2), "Gamma_tr");
    EXPECT_EQ(set.model_data(0), "Alpha description");
    EXPECT_EQ(set.model_type(1), "calculation");
    EXPECT_EQ(set.model_type_global(1), "calculation_tr");
    // Positions outside 0..3 give empty strings from every per-position lookup.
    for (int i : {-1, 4, 1000}) {
        EXPECT_EQ(set.model_name(i), "");
        EXPECT_EQ(set.model_name_global(i), "");
        EXPECT_EQ(set.model_data(i), "");
        EXPECT_EQ(set.model_type(i), "");
        EXPECT_EQ(set.model_type_global(i), "");
        EXPECT_EQ(set.name(i), "");
        EXPECT_EQ(set.information(i), "");
    }
    // index matches only the raw item name, but model_exists also accepts the translated name;
    // both comparisons are case sensitive.
    EXPECT_EQ(set.index("Beta"), 1);
    EXPECT_EQ(set.index("Beta_tr"), -1);
    EXPECT_TRUE(set.model_exists("Beta_tr"));
    EXPECT_FALSE(set.model_exists("beta"));
    EXPECT_EQ(set.information("Delta"), "Delta description");
    EXPECT_EQ(set.information("nobody"), "");

    // Group filtering matches only the raw group name, so Gt finds nothing.
    EXPECT_EQ(set.AUTH_INF_list_by_group("G").size(), 2);
    EXPECT_TRUE(set.AUTH_INF_list_by_group("Gt").isEmpty());
    // The type match is case sensitive, and all four items have type calculation.
    EXPECT_EQ(set.AUTH_INF_list_by_type("calculation").size(), 4);
    EXPECT_TRUE(set.AUTH_INF_list_by_type("Calculation").isEmpty());
}

TEST_F(AuthSetCatalogue, AppendRenumbersAndRebuilds)
{
    set.exclusive_group_set_mode("G", 2);
    // Eps joins group H with one mode, giving H a second row behind Eps.
    AUTH_INF extra = makeItem("Eps", "H", "Ht", false, {{"e", "et", "", {}}});
    set.append(extra);
    QVector<AUTH_INF> items = set.AUTH_INF_DATA();
    ASSERT_EQ(items.size(), 5);
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].number, i);
    EXPECT_EQ(set.exclusive_group_mode_count("H"), 2);
    EXPECT_EQ(set.exclusive_group_orginal_model("H", 1), "Eps");
    // Appending rebuilds the groups, which resets G from mode 2 to 0.
    EXPECT_EQ(set.exclusive_group_select("G"), 0);

    // The repeated extra item is kept, so the count grows to 7, and numbering continues to the new
    // last position, 6.
    set.append(QVector<AUTH_INF>{makeItem("Zeta", "Z", "Zt", true, {{"z", "zt", "", {}}}), extra});
    EXPECT_EQ(set.model_count(), 7);
    EXPECT_EQ(set.AUTH_INF_DATA()[6].number, 6);
    EXPECT_EQ(set.exclusive_group_namelist(), (QStringList{"G", "H", "Z"}));

    // Acquiring an empty list removes every group, so G is no longer known and select gives -1.
    set.acquire({});
    EXPECT_EQ(set.model_count(), 0);
    EXPECT_TRUE(set.exclusive_group_namelist().isEmpty());
    EXPECT_EQ(set.exclusive_group_select("G"), -1);
}

TEST_F(AuthSetCatalogue, ClearBlanksIdentityButKeepsNameListsAndCurrentModes)
{
    set.exclusive_group_set_mode("G", 1);
    set.value_set_store = {{"k", 1}};
    set.current_exclusive_group = "G";
    set.clear();
    // clear() blanks the items and the product identity but keeps the name lists, G's current mode
    // 1, the value store and the current group name.
    EXPECT_EQ(set.model_count(), 0);
    EXPECT_EQ(set.product.name(), "");
    EXPECT_EQ(set.product.edition(), "");
    EXPECT_EQ(set.product.version(), "");
    EXPECT_EQ(set.exclusive_group_namelist(), (QStringList{"G", "H"}));
    EXPECT_EQ(set.exclusive_group_select("G"), 1);
    // G has no rows after clear, so mode 0 is rejected below and the mode stays 1.
    EXPECT_EQ(set.exclusive_group_mode_count("G"), 0);
    set.exclusive_group_set_mode("G", 0);
    EXPECT_EQ(set.exclusive_group_select("G"), 1);
    EXPECT_EQ(set.value_set_store.size(), 1);
    EXPECT_EQ(set.current_exclusive_group, "G");
}

TEST(AuthSetGroups, MembersWithoutModesAndOddCounts)
{
    ScopedWorkingFolder folder;
    AUTH_INF none = makeItem("None", "N", "Nt", true, {});
    AUTH_INF huge = makeItem("Huge", "N", "Nt", true, {{"m", "mt", "", {}}});
    // Huge claims 2000000000 modes but lists only one name; together with None, which has no
    // modes, the group still ends with no rows and a current mode of 0.
    huge.inner_mode_count = 2000000000;
    const AUTH_SET set(PRODUCT_INF(), {none, huge});
    EXPECT_EQ(set.exclusive_group_namelist(), QStringList{"N"});
    EXPECT_EQ(set.exclusive_group_mode_count("N"), 0);
    EXPECT_EQ(set.exclusive_group_select("N"), 0);

    // Without rows no mode number exists, not even 0.
    AUTH_SET changed(PRODUCT_INF(), {none});
    *changed.exclusive_group_mode_pointer("N") = 5;
    // Without rows even 0 is rejected, so the 5 written through the pointer survives, read here
    // through the translated name.
    changed.exclusive_group_set_mode("N", 0);
    EXPECT_EQ(changed.exclusive_group_select("Nt"), 5);
}

TEST(AuthSetGroups, UnpairedNameListsAndUnknownNames)
{
    ScopedWorkingFolder folder;
    // One raw group with two translated names, and a group whose raw name is empty.
    const AUTH_SET set(PRODUCT_INF(), {makeItem("A", "G", "Gt", true, {{"a", "at", "", {}}}),
                                       makeItem("B", "G", "Gu", true, {{"b", "bt", "", {}}}),
                                       makeItem("C", "", "", true, {{"c", "ct", "", {}}})});
    // The raw list names G only once, and the empty raw name becomes a group of its own; the
    // translated list keeps Gt, Gu and the empty name.
    EXPECT_EQ(set.exclusive_group_namelist(), (QStringList{"G", ""}));
    EXPECT_EQ(set.exclusive_group_namelist_global(), (QStringList{"Gt", "Gu", ""}));
    // Pairs are formed by position over the raw list, so Gu ends up beside the empty raw name and
    // the third translated name is left out.
    EXPECT_EQ(set.currentExclusiveGroupList(), (VStringPairList{{"G", "Gt"}, {"", "Gu"}}));
    EXPECT_EQ(set.findExclusiveGroupName("Gu"), VStringPair("", "Gu"));
    // The group with the empty name has one row, from C's single mode.
    EXPECT_EQ(set.exclusive_group_mode_count(""), 1);

    EXPECT_EQ(set.findExclusiveGroupName("unknown"), VStringPair());
    EXPECT_EQ(set.exclusive_group_mode_count("unknown"), 0);
    EXPECT_EQ(set.exclusive_group_select("unknown"), -1);
    EXPECT_EQ(set.exclusive_group_orginal_model("unknown", 0), "");
    EXPECT_EQ(set.exclusive_group_inner_mode_namelist_at("unknown"), VStringPairList());

    const AUTH_SET missingTranslation(
        PRODUCT_INF(), {makeItem("A", "G", "T", true, {}), makeItem("B", "H", "T", true, {})});
    // Both raw groups share the translated name T, which the translated list holds once, so H is
    // paired with an empty string.
    EXPECT_EQ(missingTranslation.currentExclusiveGroupList(),
              (VStringPairList{{"G", "T"}, {"H", ""}}));
}
