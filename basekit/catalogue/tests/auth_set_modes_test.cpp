/*
 * Tests inner-mode lookups over the example catalogue: pairs of raw and translated mode names per
 * group, setting a mode by name, standard names of the form product:group:mode, mode descriptions
 * and the parameter forms of each mode. A final case feeds items whose name, description and
 * parameter lists are shorter than their mode count, and expects them to be read without going out
 * of bounds.
 */
#include "auth_set.h"
#include "catalogue_fixture.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

class AuthSetModes : public ::testing::Test
{
protected:
    ScopedWorkingFolder folder;
    AUTH_SET set{PRODUCT_INF("P", "e", "v"), exampleCatalogue()};
};

TEST_F(AuthSetModes, InnerModePairsFollowTheMembersInCatalogueOrder)
{
    // G's modes come from Alpha (a, b) and then Beta (c), in catalogue order.
    const VStringPairList g{{"a", "at"}, {"b", "bt"}, {"c", "ct"}};
    EXPECT_EQ(set.exclusive_group_inner_mode_namelist_at("G"), g);
    EXPECT_EQ(set.findExclusiveGroupInnerModeList("Gt"), g);
    EXPECT_EQ(set.exclusive_group_inner_mode_namelist_at("K"), VStringPairList());

    // A mode may be named raw or translated under either form of the group name; an unknown mode
    // gives an empty pair.
    EXPECT_EQ(set.findExclusiveGroupInnerModeName("G", "bt"), VStringPair("b", "bt"));
    EXPECT_EQ(set.findExclusiveGroupInnerModeName("Gt", "c"), VStringPair("c", "ct"));
    EXPECT_EQ(set.findExclusiveGroupInnerModeName("G", "h"), VStringPair());

    // The index is the mode's row within the group.
    EXPECT_EQ(set.exclusive_group_innerMode_index("G", "ct"), 2);
    EXPECT_EQ(set.exclusive_group_innerMode_index("Gt", "a"), 0);
    EXPECT_EQ(set.exclusive_group_innerMode_index("G", "zz"), -1);
    EXPECT_EQ(set.exclusive_group_innerMode_index("nope", "a"), -1);
}

TEST_F(AuthSetModes, SetModeByNameAndReadItBack)
{
    // The pair of the current row, row 0 at first.
    EXPECT_EQ(set.currentExclusiveGroupSelect("G"), VStringPair("a", "at"));
    set.exclusive_group_set_mode("G", "c");
    EXPECT_EQ(set.exclusive_group_select("G"), 2);
    EXPECT_EQ(set.currentExclusiveGroupSelect("Gt"), VStringPair("c", "ct"));
    set.exclusive_group_set_mode("Gt", "bt");
    EXPECT_EQ(set.exclusive_group_select("G"), 1);
    // An unknown mode or group is ignored, so G stays at row 1.
    set.exclusive_group_set_mode("G", "h");
    set.exclusive_group_set_mode("nope", "a");
    EXPECT_EQ(set.exclusive_group_select("G"), 1);
    EXPECT_EQ(set.currentExclusiveGroupSelect("nope"), VStringPair());
}

TEST_F(AuthSetModes, StandardModeNamesAndMatching)
{
    // The product name P is put in front and the parts are joined with colons, with no check that
    // the names exist.
    EXPECT_EQ(set.stdModeNameForm("any", "thing"), "P:any:thing");
    const VStringPairList modes{
        {"P:G:a", "P:Gt:at"}, {"P:G:b", "P:Gt:bt"}, {"P:G:c", "P:Gt:ct"}, {"P:H:h", "P:Ht:ht"}};
    // One pair per row, holding the raw and the translated standard name.
    EXPECT_EQ(set.currentModeList(), modes);

    const QStringList codes{"P:Gt:bt", "unknown", "P:G:b", "P:H:h"};
    // Each code given in raw or translated form maps to the raw standard name, unknown codes are
    // dropped and repeats stay, so the count is 3.
    EXPECT_EQ(set.currentModeMatching(codes), (QStringList{"P:G:b", "P:G:b", "P:H:h"}));
    EXPECT_EQ(set.currentModeMatchingCount(codes), 3);

    // A catalogue of one default item has no modes, so nothing matches.
    const AUTH_SET plain(PRODUCT_INF(), {AUTH_INF()});
    EXPECT_TRUE(plain.currentModeList().isEmpty());
    EXPECT_TRUE(plain.currentModeMatching({"Carvelle:model:Default"}).isEmpty());
    EXPECT_EQ(plain.currentModeMatchingCount({"x"}), 0);
}

TEST_F(AuthSetModes, DescriptionsAndParameterFormsPerMode)
{
    using Description = QPair<int, QString>;
    // Each description comes with the position of the member it belongs to: Alpha 0, Beta 1, Gamma
    // 2.
    EXPECT_EQ(set.exclusive_group_mode_description("Gt"),
              (QVector<Description>{{0, "desc a"}, {0, "desc b"}, {1, "desc c"}}));
    EXPECT_EQ(set.exclusive_group_mode_description("H"), (QVector<Description>{{2, "desc h"}}));
    EXPECT_TRUE(set.exclusive_group_mode_description("K").isEmpty());

    const QVector<QStringList> modeB{form("geo", "y"), form("mat", "rho", "kg/m3")};
    // Forms come back in stored order (geo y before mat rho), unsorted, unlike
    // defaultParameterList.
    EXPECT_EQ(set.exclusive_group_parameter_settings_origin("G", 1), modeB);
    EXPECT_EQ(set.exclusive_group_parameter_settings_origin("G", 2),
              QVector<QStringList>{form("mat", "rho", "g/cm3")});
    // Row 3 lies past G's rows, and K is not a group.
    EXPECT_TRUE(set.exclusive_group_parameter_settings_origin("G", 3).isEmpty());
    EXPECT_TRUE(set.exclusive_group_parameter_settings_origin("K", 0).isEmpty());
    // A mode may also be picked by its raw or translated name.
    EXPECT_EQ(set.exclusive_group_parameter_settings_origin("Gt", QString("bt")), modeB);
    EXPECT_EQ(set.exclusive_group_parameter_settings_origin("G", QString("b")), modeB);
    EXPECT_TRUE(set.exclusive_group_parameter_settings_origin("G", QString("h")).isEmpty());
}

TEST(AuthSetModesMalformed, ShortListsAreReadInBounds)
{
    ScopedWorkingFolder folder;
    // Two names for one counted mode, no translated names, descriptions or parameter lists.
    AUTH_INF item = makeItem("A", "G", "Gt", true, {});
    // One counted mode but two names, and no other per-mode lists.
    item.inner_mode_count = 1;
    item.inner_mode_nameList = QStringList{"m1", "m2"};
    AUTH_INF plain;
    plain.group = "G";
    AUTH_SET set(PRODUCT_INF("P", "e", "v"), {item, plain});

    // Both names appear with empty translations, and the plain member of G adds a Default pair.
    EXPECT_EQ(set.exclusive_group_inner_mode_namelist_at("G"),
              (VStringPairList{{"m1", ""}, {"m2", ""}, {"Default", "Default"}}));
    EXPECT_EQ(set.exclusive_group_mode_count("G"), 2);
    using Description = QPair<int, QString>;
    // Descriptions keep member positions 0 and 1 with empty text.
    EXPECT_EQ(set.exclusive_group_mode_description("G"), (QVector<Description>{{0, ""}, {1, ""}}));
    EXPECT_TRUE(set.exclusive_group_parameter_settings_origin("G", 0).isEmpty());
    EXPECT_TRUE(set.exclusive_group_parameter_settings_origin("G", 1).isEmpty());
    EXPECT_TRUE(set.defaultParameterList("G").isEmpty());

    // Row 1 reads back as m2 with an empty translation.
    set.exclusive_group_set_mode("G", 1);
    EXPECT_EQ(set.currentExclusiveGroupSelect("G"), VStringPair("m2", ""));
}
