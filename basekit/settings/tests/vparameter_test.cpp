/*
 * Tests VParameter through its behavior: the nine-item list form read and written in fixed
 * positions, and the constructors from a list and from a number. It also covers the set overloads
 * and clear(), the loose name match of isName(), and isEqual(), which compares member by member.
 */
#include "vparameter.h"

#include <gtest/gtest.h>

namespace {

// The positions are 0 group, 1 name, 2 object name, 3 multi flag text, 4 and 5 unit pair, 6
// symbol, 7 second name and 8 second group; toSetsForm() returns them in this order.
const QStringList densityForm{"Material", "density", "float",   "true",     "kg/m3",
                              "g/cm3",    "rho",     "Density", "Materials"};

} // namespace

TEST(VParameter, SetsFormPositions)
{
    const VParameter p(densityForm);
    EXPECT_EQ(p.group(), qMakePair(QString("Material"), QString("Materials")));
    EXPECT_EQ(p.name(), qMakePair(QString("density"), QString("Density")));
    EXPECT_EQ(p.parameterObjectName(), "float");
    EXPECT_TRUE(p.isMulti());
    EXPECT_EQ(p.unit(), qMakePair(QString("kg/m3"), QString("g/cm3")));
    EXPECT_EQ(p.symbol(), "rho");
    EXPECT_FALSE(p.value().isValid());
    EXPECT_EQ(p.toSetsForm(), densityForm);
}

TEST(VParameter, WrongLengthOrMultiTextIsIgnored)
{
    // A list of eight or ten items makes the constructor yield a cleared parameter and makes set()
    // leave an existing one as it was.
    for (int length : {8, 10}) {
        QStringList form = densityForm;
        if (length == 8)
            form.removeLast();
        else
            form.append("extra");
        const VParameter fromList(form);
        EXPECT_EQ(fromList.toSetsForm(), VParameter().toSetsForm());

        VParameter existing(densityForm);
        existing.set(form);
        EXPECT_EQ(existing.toSetsForm(), densityForm);
    }

    QStringList odd = densityForm;
    // Any text other than "true" leaves the flag as it was, false for a new parameter and true for
    // one already multi; the other fields, such as the name, are still taken.
    odd[3] = "True";
    EXPECT_FALSE(VParameter(odd).isMulti());
    VParameter multi(densityForm);
    odd[3] = "TRUE";
    odd[1] = "renamed";
    multi.set(odd);
    EXPECT_TRUE(multi.isMulti());
    EXPECT_EQ(multi.name().first, "renamed");
}

TEST(VParameter, ClearedAndNumberForms)
{
    // Every item is empty except the flag, which is written as "false".
    EXPECT_EQ(VParameter().toSetsForm(), (QStringList{"", "", "", "false", "", "", "", "", ""}));

    // The arguments are value, name, unit and symbol; name and unit fill both halves of their
    // pairs, and the object name becomes "float".
    const VParameter d(2.5, "d", "m", "x");
    EXPECT_EQ(d.name(), qMakePair(QString("d"), QString("d")));
    EXPECT_EQ(d.unit(), qMakePair(QString("m"), QString("m")));
    EXPECT_EQ(d.symbol(), "x");
    EXPECT_EQ(d.group(), qMakePair(QString(), QString()));
    EXPECT_EQ(d.parameterObjectName(), "float");
    EXPECT_FALSE(d.isMulti());
    EXPECT_EQ(d.value().userType(), QMetaType::Double);
    EXPECT_EQ(d.value().toDouble(), 2.5);

    VParameter p(densityForm);
    // Only the value changes; the list form stays the same.
    p.set(QVariant(7));
    EXPECT_EQ(p.toSetsForm(), densityForm);
    EXPECT_EQ(p.value().toInt(), 7);
    p.clear();
    EXPECT_EQ(p.toSetsForm(), VParameter().toSetsForm());
    EXPECT_FALSE(p.value().isValid());
}

TEST(VParameter, LooseNameMatch)
{
    // Case, spaces, underscores and hyphens are ignored but a dot is not, and empty text does not
    // match.
    const VParameter p(1.0, "materialdensity", "", "");
    for (const char *text : {"Material Density", "material_density", "MATERIAL-DENSITY"})
        EXPECT_TRUE(p.isName(text)) << text;
    EXPECT_FALSE(p.isName("material.density"));
    EXPECT_FALSE(p.isName(""));

    VParameter unnamed;
    // The argument order is value, name pair, unit pair, symbol, group pair, object name and multi
    // flag.
    unnamed.set(QVariant(), {"n", ""}, {}, "", {}, "", false);
    // Here, with an empty second name, a text made only of separators matches, and "N" matches "n"
    // despite the case.
    EXPECT_TRUE(unnamed.isName(" _-"));
    EXPECT_TRUE(unnamed.isName("N"));
}

TEST(VParameter, EqualityComparesEveryMember)
{
    const VParameter base(QVariant(2.5), {"n", "n2"}, {"m", "mm"}, "s", {"g", "g2"}, "float",
                          false);
    VParameter same(base);
    EXPECT_TRUE(base.isEqual(&same));
    EXPECT_FALSE(base.isEqual(nullptr));

    const VParameter differing[] = {
        VParameter(QVariant(2.5), {"n", "n2"}, {"m", "um"}, "s", {"g", "g2"}, "float", false),
        VParameter(QVariant(2.5), {"n", "N2"}, {"m", "mm"}, "s", {"g", "g2"}, "float", false),
        VParameter(QVariant(2.5), {"n", "n2"}, {"m", "mm"}, "s", {"g", ""}, "float", false),
        VParameter(QVariant(3.0), {"n", "n2"}, {"m", "mm"}, "s", {"g", "g2"}, "float", false),
        VParameter(QVariant(2.5), {"n", "n2"}, {"m", "mm"}, "s", {"g", "g2"}, "float", true),
        VParameter(QVariant(2.5), {"n", "n2"}, {"m", "mm"}, "s", {"g", "g2"}, "double", false),
        VParameter(QVariant(2.5), {"n", "n2"}, {"m", "mm"}, "S", {"g", "g2"}, "float", false)};
    // Each entry differs from base in exactly one member.
    for (VParameter other : differing)
        EXPECT_FALSE(base.isEqual(&other)) << other.toSetsForm().join(",").toStdString();

    // The other parameter's value is the left operand of Qt 5's asymmetric equality.
    const VParameter text(QVariant("2.50"), {"n", "n2"}, {"m", "mm"}, "s", {"g", "g2"}, "float",
                          false);
    VParameter number(base);
    VParameter textCopy(text);
    EXPECT_TRUE(text.isEqual(&number));
    EXPECT_FALSE(base.isEqual(&textCopy));

    VParameter copied;
    // set() from another parameter takes every member.
    copied.set(base);
    EXPECT_TRUE(copied.isEqual(&same));
}
