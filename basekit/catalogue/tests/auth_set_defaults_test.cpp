/*
 * Tests AUTH_SET's default parameter and result lists, which are built from the parameter forms of
 * the catalogue's modes, and the list helpers mergingList, sharingList and indexParameterInList.
 * describe reduces each VParameter to "name unit", so lists compare as plain strings in order.
 * Group and mode arguments may be raw or translated names. Returned lists come sorted by parameter
 * name, and entries with equal names keep the order of their modes.
 */
#include "auth_set.h"
#include "catalogue_fixture.h"
#include "scopedworkingfolder.h"

#include <gtest/gtest.h>

namespace {

// "name unit" per parameter, in list order.
QStringList describe(const QVector<VParameter> &list)
{
    // One string per parameter: the first part of its name pair, a space, then the first part of
    // its unit pair.
    QStringList texts;
    for (const VParameter &parameter : list)
        texts.append(parameter.name().first + ' ' + parameter.unit().first);
    return texts;
}

// A parameter in sub group g, built from the fixture's form, with unit m unless another is given.
VParameter parameter(const QString &name, const QString &unit = "m")
{
    return VParameter(form("g", name, unit));
}

} // namespace

class AuthSetDefaults : public ::testing::Test
{
protected:
    // Declared before the set, so the working folder exists when the set is built.
    ScopedWorkingFolder folder;
    AUTH_SET set{PRODUCT_INF("P", "e", "v"), exampleCatalogue()};
};

TEST_F(AuthSetDefaults, ParameterListsOfModeGroupAndCatalogue)
{
    // Mode b stores y before rho, yet the list comes back sorted by name; the translated pair
    // Gt/at gives mode a's x and y.
    EXPECT_EQ(describe(set.defaultParameterList("G", "b")), (QStringList{"rho kg/m3", "y m"}));
    EXPECT_EQ(describe(set.defaultParameterList("Gt", "at")), (QStringList{"x m", "y m"}));
    // h is not a mode of G, so the list is empty.
    EXPECT_TRUE(set.defaultParameterList("G", "h").isEmpty());

    // The same name with other units stays twice, the earlier mode first.
    const QStringList g{"rho kg/m3", "rho g/cm3", "x m", "y m"};
    EXPECT_EQ(describe(set.defaultParameterList("G")), g);
    EXPECT_EQ(describe(set.defaultParameterList("Gt")), g);
    EXPECT_TRUE(set.defaultParameterList("K").isEmpty());
    EXPECT_TRUE(set.defaultParameterList("nope").isEmpty());

    // The whole catalogue adds H's z after G's parameters.
    EXPECT_EQ(describe(set.defaultParameterList()), g + QStringList{"z m"});
}

TEST_F(AuthSetDefaults, SubGroupFilters)
{
    // In these cases a filter matches either part of a sub group pair: geo finds x, y and z, sub
    // finds only z, and the empty string finds the entries whose second part is empty.
    EXPECT_EQ(describe(set.defaultParameterListBySubGroup("geo")),
              (QStringList{"x m", "y m", "z m"}));
    EXPECT_EQ(describe(set.defaultParameterListBySubGroup("sub")), QStringList{"z m"});
    EXPECT_EQ(describe(set.defaultParameterListBySubGroup("")),
              (QStringList{"rho kg/m3", "rho g/cm3", "x m", "y m"}));
    // Restricted to group Gt, the mat filter keeps both densities; H has no mat entries.
    EXPECT_EQ(describe(set.defaultParameterListInSubGroup("Gt", "mat")),
              (QStringList{"rho kg/m3", "rho g/cm3"}));
    EXPECT_TRUE(set.defaultParameterListInSubGroup("H", "mat").isEmpty());

    // Pairs come back sorted and without repeats, for the catalogue, for one group, or for one
    // mode of a group.
    EXPECT_EQ(set.defaultParameterSubGroupList(),
              (VStringPairList{{"geo", ""}, {"geo", "sub"}, {"mat", ""}}));
    EXPECT_EQ(set.defaultParameterSubGroupList("Ht"), (VStringPairList{{"geo", "sub"}}));
    EXPECT_EQ(set.defaultParameterSubGroupList("G", "bt"),
              (VStringPairList{{"geo", ""}, {"mat", ""}}));
    // An unknown mode or group gives no pairs.
    EXPECT_TRUE(set.defaultParameterSubGroupList("G", "zz").isEmpty());
    EXPECT_TRUE(set.defaultParameterSubGroupList("nope").isEmpty());
}

TEST_F(AuthSetDefaults, ResultListsLookOnlyAtExclusiveItems)
{
    // Copies of the stored items, since defaultResultList takes a pointer.
    AUTH_INF alpha = set.AUTH_INF_DATA()[0];
    EXPECT_EQ(describe(set.defaultResultList(&alpha)), (QStringList{"Width m", "d50 m"}));
    AUTH_INF beta = set.AUTH_INF_DATA()[1];
    // Asking for one item directly returns its results, even Beta's skipped one.
    EXPECT_EQ(describe(set.defaultResultList(&beta)), QStringList{"skipped m"});
    EXPECT_TRUE(set.defaultResultList(nullptr).isEmpty());

    // Per group, only some members' results count: Gt gives Alpha's two results and leaves out
    // Beta's skipped one.
    EXPECT_EQ(describe(set.defaultResultList("Gt")), (QStringList{"Width m", "d50 m"}));
    EXPECT_EQ(describe(set.defaultResultList("H")), (QStringList{"d50 m", "rho m"}));
    // The catalogue list holds d50 once, though both G and H provide it.
    EXPECT_EQ(describe(set.defaultResultList()), (QStringList{"Width m", "d50 m", "rho m"}));
    EXPECT_TRUE(set.defaultResultList("nope").isEmpty());
}

TEST(AuthSetDefaultLists, CatalogueWithoutExclusiveGroups)
{
    ScopedWorkingFolder folder;
    AUTH_INF item =
        makeItem("A", "G", "Gt", false, {{"a", "at", "", {form("g", "x")}}}, {form("out", "r")});
    // With its only item built with false, no group-level list has entries; only the direct
    // per-item call returns the result r.
    const AUTH_SET set(PRODUCT_INF(), {item});
    EXPECT_TRUE(set.defaultParameterList().isEmpty());
    EXPECT_TRUE(set.defaultParameterList("G").isEmpty());
    EXPECT_TRUE(set.defaultParameterList("G", "a").isEmpty());
    EXPECT_TRUE(set.defaultResultList().isEmpty());
    EXPECT_TRUE(set.defaultResultList("G").isEmpty());
    EXPECT_TRUE(set.defaultParameterSubGroupList().isEmpty());
    EXPECT_EQ(describe(set.defaultResultList(&item)), QStringList{"r m"});
}

TEST(AuthSetDefaultLists, RepeatsMalformedFormsAndShortPairLists)
{
    ScopedWorkingFolder folder;
    // Malformed forms: one cut to its first eight entries and one with an extra eleventh entry.
    const QStringList eight = form("g", "bad").mid(0, 8);
    const QStringList ten = form("g", "bad") + QStringList{"extra"};
    const AUTH_SET set(PRODUCT_INF(),
                       {makeItem("A", "D", "Dt", true,
                                 {{"d", "dt", "", {form("g", "x"), form("g", "x"), eight, ten}}}),
                        // Same raw and translated mode name in two members of one group.
                        makeItem("B", "S", "St", true, {{"m", "mt", "", {form("g", "x")}}}),
                        makeItem("C", "S", "St", true, {{"m", "mt", "", {form("g", "y")}}})});

    // Each malformed form yields a parameter with empty name and unit, shown as a single space and
    // sorted ahead of x; within one mode, repeats are all kept.
    EXPECT_EQ(describe(set.defaultParameterList("D", "d")), (QStringList{" ", " ", "x m", "x m"}));
    // At group level, repeats of the same name and unit are kept only once.
    EXPECT_EQ(describe(set.defaultParameterList("D")), (QStringList{" ", "x m"}));
    // B and C each give S one row even though both use the mode names m and mt.
    EXPECT_EQ(set.exclusive_group_mode_count("S"), 2);
    // Only x comes back, not C's y, although S counts two rows.
    EXPECT_EQ(describe(set.defaultParameterList("S")), QStringList{"x m"});
}

TEST(AuthSetDefaultLists, NameOrderUnionIntersectionAndMembership)
{
    ScopedWorkingFolder folder;
    const AUTH_SET set(PRODUCT_INF(), {});
    QVector<VParameter> scrambled{parameter("rho"),      parameter("d50"), parameter("_x"),
                                  parameter("Width"),    parameter("Rho"), parameter("d5"),
                                  parameter("rho", "kg")};
    QVector<VParameter> none;
    // Merging sorts names by code point (capitals, then the underscore, then lower case; d5 before
    // d50), and keeps rho m ahead of rho kg in input order.
    EXPECT_EQ(describe(set.mergingList(&scrambled, &none)),
              (QStringList{"Rho m", "Width m", "_x m", "d5 m", "d50 m", "rho m", "rho kg"}));
    EXPECT_EQ(describe(set.mergingList(&scrambled, &scrambled)),
              describe(set.mergingList(&scrambled, nullptr)));
    // Merging a list with itself drops the second copy of each entry, so the result has the same
    // seven entries as merging with nullptr.
    EXPECT_EQ(set.mergingList(&scrambled, &scrambled).size(), 7);

    QVector<VParameter> a{parameter("y"), parameter("x"), parameter("x"), parameter("w")};
    QVector<VParameter> b{parameter("x"), parameter("w", "kg")};
    // Sharing keeps each entry of a whose name and unit occur in b: both x entries stay, w differs
    // in unit, and y is absent.
    EXPECT_EQ(describe(set.sharingList(&a, &b)), (QStringList{"x m", "x m"}));
    EXPECT_TRUE(set.sharingList(&a, &none).isEmpty());
    EXPECT_TRUE(set.sharingList(nullptr, &b).isEmpty());

    VParameter x = parameter("x");
    VParameter otherValue = parameter("x");
    otherValue.set(QVariant(1.5));
    // Lookup gives the first matching position, and the parameter's value also counts, so x
    // holding 1.5 is not found.
    EXPECT_EQ(set.indexParameterInList(&a, &x), 1);
    EXPECT_TRUE(set.isParameterContains(&a, &x));
    EXPECT_EQ(set.indexParameterInList(&a, &otherValue), -1);
    EXPECT_EQ(set.indexParameterInList(&none, &x), -1);
    EXPECT_FALSE(set.isParameterContains(&none, &x));
    // A null list or a null parameter gives -1 or false.
    EXPECT_EQ(set.indexParameterInList(nullptr, &x), -1);
    EXPECT_EQ(set.indexParameterInList(&a, nullptr), -1);
    EXPECT_FALSE(set.isParameterContains(nullptr, nullptr));
}
