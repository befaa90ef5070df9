#include "basekititemparameterverify.h"
#include "catalogueitems.h"

#include <gtest/gtest.h>

namespace {

VData setOf(const QStringList &keys)
{
    VData set;
    for (const QString &key : keys)
        set.append(VDataItem(key, QVariant()));
    return set;
}

} // namespace

TEST(BasekitItemParameterVerify, RequiredAttributeKeys)
{
    AUTH_INF item = twoModeItem();
    // Mode A: x in group g (second group g2), y in group g; mode B: y in group h.
    item.inner_mode_parameterList[0][1][8] = "";
    struct Case
    {
        const char *mode;
        QStringList keys;
        QStringList excluded;
        bool valid;
    };
    const Case cases[] = {
        {"A", {"Attribute/x", "Attribute/y"}, {}, true},
        {"Alpha", {"Attribute/x", "Attribute/y"}, {}, true},
        {"A", {"Attribute/y", "Unit/x", "Result/x", "Attribute/x", "Attribute/x"}, {}, true},
        {"A", {"Attribute/X", "Attribute/y"}, {}, false},
        {"A", {"Attribute/x"}, {}, false},
        {"a", {"Attribute/x", "Attribute/y"}, {}, false},
        {"C", {"Attribute/x", "Attribute/y"}, {}, false},
        {"B", {"Attribute/y"}, {}, true},
        {"Beta", {}, {}, false},
        {"A", {}, {"g"}, true},
        {"A", {"Attribute/y"}, {"g2"}, true},
        {"A", {"Attribute/x"}, {""}, true},
        {"A", {"Attribute/y"}, {"G"}, false},
    };
    const BasekitItemParameterVerify verify;
    for (const Case &c : cases) {
        VData set = setOf(c.keys);
        EXPECT_EQ(verify.isValid(&item, &set, c.mode, c.excluded), c.valid)
            << c.mode << " " << c.keys.join(",").toStdString() << " excluding "
            << c.excluded.join(",").toStdString();
    }

    VData empty;
    EXPECT_TRUE(verify.isValid(&item, &empty, "A", QString("g")));
    EXPECT_FALSE(verify.isValid(&item, &empty, "A"));
    VData complete = setOf({"Attribute/x", "Attribute/y"});
    EXPECT_TRUE(verify.isValid(&item, &complete, "A"));
    EXPECT_FALSE(verify.isValid(nullptr, &complete, "A"));
    EXPECT_FALSE(verify.isValid(&item, nullptr, "A"));
}

TEST(BasekitItemParameterVerify, ModeFoundAsTheKeyListFindsIt)
{
    const BasekitItemParameterVerify verify;
    // "B" is the raw name of mode 1 and the translated name of mode 0: mode 1 is meant.
    AUTH_INF item = twoModeItem();
    item.inner_mode_nameList_tr = QStringList{"B", "Beta"};
    VData onlyY = setOf({"Attribute/y"});
    EXPECT_TRUE(verify.isValid(&item, &onlyY, "B"));
    EXPECT_FALSE(verify.isValid(&item, &onlyY, "A"));

    // A name that two forms of the mode carry needs its key once; excluding the
    // group of one form still leaves the other form's requirement.
    item.inner_mode_parameterList[1].append(setsForm("k", "y"));
    EXPECT_TRUE(verify.isValid(&item, &onlyY, "B"));
    VData none;
    EXPECT_FALSE(verify.isValid(&item, &none, "B", QString("h")));
    EXPECT_TRUE(verify.isValid(&item, &none, "B", QStringList{"h", "k"}));
}

TEST(BasekitItemParameterVerify, ModesWithoutParameters)
{
    const BasekitItemParameterVerify verify;
    VData everything = setOf({"Attribute/Default", "Attribute/x"});
    AUTH_INF item;
    EXPECT_FALSE(verify.isValid(&item, &everything, "Default"));
    item.inner_mode_parameterList = {{}};
    EXPECT_FALSE(verify.isValid(&item, &everything, "Default", QStringList()));

    // Forms too short to carry a second group are not required.
    item.inner_mode_parameterList = {{{"g", "short"}, setsForm("g", "x")}};
    VData onlyX = setOf({"Attribute/x"});
    EXPECT_TRUE(verify.isValid(&item, &onlyX, "Default"));
    VData none;
    EXPECT_FALSE(verify.isValid(&item, &none, "Default"));
}
