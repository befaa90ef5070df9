/*
 * Tests a Runhub's catalogue queries, all answered from the AUTH_SET given at construction: task
 * names, registered tasks, items, keys, groups and stored calculation values. queryCatalogue mixes
 * a form too short to read, two items sharing one task name, an operation item and an item typed
 * with a capital letter. A Runhub without context must answer every query empty.
 */
#include "auth_set.h"
#include "rangefraction.h"
#include "runhub.h"
#include "runhubtestsupport.h"

#include <gtest/gtest.h>

namespace {

QVector<AUTH_INF> queryCatalogue()
{
    // "Split": forms of lengths 9, 8, 9, so the walk ends after the first.
    AUTH_INF split = calculationItem(
        "First", "Split",
        {setsForm("size", "um", "m"), QStringList{"g", "short", "float", "true", "", "", "", "", ""}
                                          .mid(0, 8),
         setsForm("late", "um", "um")});
    // Adds a second mode to the first item, with its translated name kept in the parallel _tr
    // list.
    split.inner_mode_nameList.append("Flags");
    split.inner_mode_nameList_tr.append("Flags-tr");
    // "true" makes upper a multi item; the capitalised "True" does not.
    split.inner_mode_parameterList.append(
        {setsForm("upper", "", "", "true"), setsForm("capital", "", "", "True")});

    // Reuses the task name Split. Lookups take the first item, so a, b and c never appear under
    // Split.
    AUTH_INF twice = calculationItem("Second", "Split", {setsForm("a", "", ""),
                                                          setsForm("b", "", ""),
                                                          setsForm("c", "", "")});
    twice.inner_mode_nameList.append("Shared");
    twice.inner_mode_parameterList.append({setsForm("fromSecond", "", "")});

    AUTH_INF operation = calculationItem("Op", "Operate", {setsForm("x", "", "")});
    // Items typed "operation" or "Calculation" add no task names.
    operation.type = "operation";
    AUTH_INF capitalType = calculationItem("Cap", "Capital", {setsForm("y", "", "")});
    capitalType.type = "Calculation";
    return {split, twice, operation, capitalType};
}

class RunhubCatalogue : public ::testing::Test
{
protected:
    ScopedWorkingFolder folder;
    AUTH_SET context{"Sizoria", "1.2.1", "L384R", queryCatalogue()};
};

TEST_F(RunhubCatalogue, TaskNamesComeFromCalculationItemsOnly)
{
    Runhub hub(&context);
    // Names follow catalogue order and duplicates are kept.
    EXPECT_EQ(hub.taskNameList(), (QStringList{"Split", "Flags", "Split", "Shared"}));

    RangeFraction listed("Split");
    RangeFraction unlisted("Operate");
    hub.connectedWith(&listed);
    hub.connectedWith(&unlisted);
    // existCal needs a task that is both offered and registered, and the name must match exactly,
    // case included.
    EXPECT_TRUE(hub.existCal("Split"));
    EXPECT_FALSE(hub.existCal("Flags"));   // offered, not registered
    EXPECT_FALSE(hub.existCal("Operate")); // registered, not offered
    EXPECT_FALSE(hub.existCal("split"));
    EXPECT_EQ(hub.taskName(&unlisted), "Operate");
    EXPECT_EQ(hub.taskName(nullptr), QString());
}

TEST_F(RunhubCatalogue, ItemsAndKeysOfATask)
{
    Runhub hub(&context);
    struct Case
    {
        QString task;
        QStringList keys;
        QStringList itemNames;
        QString group;
    };
    // A translated mode name yields its keys but no items and no group. Non-calculation items
    // yield a group but no keys.
    const QVector<Case> cases = {
        {"Split", {"size", "short", "late"}, {"size"}, "First-group"},
        {"Flags", {"upper", "capital"}, {"upper", "capital"}, "First-group"},
        {"Flags-tr", {"upper", "capital"}, {}, ""},
        {"Shared", {"fromSecond"}, {"fromSecond"}, "Second-group"},
        {"Operate", {}, {}, "Op-group"},
        {"Capital", {}, {}, "Cap-group"},
        {"Unknown", {}, {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.task.toStdString());
        EXPECT_EQ(hub.getCalKeys(c.task), c.keys);
        QStringList names;
        for (const RunhubCalItem &item : hub.getCalItems(c.task)) {
            names.append(item.name);
            EXPECT_EQ(item.task, c.task);
        }
        EXPECT_EQ(names, c.itemNames);
        EXPECT_EQ(hub.getCalGroup(c.task), c.group);
    }
}

TEST_F(RunhubCatalogue, OneItemCarriesTheFormsFieldsWithTheSecondUnit)
{
    Runhub hub(&context);
    // The item takes the form's second unit, m, rather than um.
    const RunhubCalItem size = hub.getCalItem("Split", "size");
    EXPECT_EQ(size.task, "Split");
    EXPECT_EQ(size.group, "geometry");
    EXPECT_EQ(size.group2, "extra");
    EXPECT_EQ(size.name, "size");
    EXPECT_EQ(size.name2, "size");
    EXPECT_EQ(size.objectName, "float");
    EXPECT_FALSE(size.multi);
    EXPECT_EQ(size.unit, "m");
    EXPECT_EQ(size.symbol, "x");

    EXPECT_TRUE(hub.getCalItem("Flags", "upper").multi);
    EXPECT_FALSE(hub.getCalItem("Flags", "capital").multi);
    // A key of the task behind the short form, a key of no task.
    EXPECT_EQ(hub.getCalItem("Split", "late").name, QString());
    EXPECT_EQ(hub.getCalItem("Split", "a").name, QString());
}

TEST_F(RunhubCatalogue, CalculationValuesAndTheirUnits)
{
    // Duplicate keys: value returns the first rho, 7.8. getCalPara takes its unit from
    // Unit_Attribute over Unit.
    context.value_cal_store = {{"Attribute/rho", 7.8},
                               {"Unit/rho", "g/cm3"},
                               {"Attribute/rho", 1.0},
                               {"Unit_Attribute/rho", "kg/m3"},
                               {"Attribute/sigma", 1.2},
                               {"Unit/sigma", "N/m"}};
    Runhub hub(&context);
    EXPECT_EQ(hub.value("Attribute/rho"), QVariant(7.8));
    EXPECT_FALSE(hub.value("Attribute/material_density_l").isValid());
    // An invalid QVariant converts to 0.0.
    EXPECT_EQ(hub.value("Attribute/material_density_l").toDouble(), 0.0);
    EXPECT_EQ(hub.getCalPara("Attribute", "rho"), qMakePair(QVariant(7.8), QString("kg/m3")));
    EXPECT_EQ(hub.getCalPara("Attribute", "sigma"), qMakePair(QVariant(1.2), QString("N/m")));
    EXPECT_EQ(hub.getCalPara("Attribute", "none"), qMakePair(QVariant(), QString()));

    const VData shared = context.value_cal_store;
    // Points into the context's store, so writing through it changes entry 4 there but not the
    // copy taken earlier.
    QVariant *sigma = hub.pValue("Attribute/sigma");
    ASSERT_NE(sigma, nullptr);
    *sigma = 2.4;
    EXPECT_EQ(context.value_cal_store.at(4).second, QVariant(2.4));
    EXPECT_EQ(shared.at(4).second, QVariant(1.2));
    EXPECT_EQ(hub.pValue("Attribute/none"), nullptr);
}

TEST(RunhubCatalogueWithoutContext, EveryQueryAnswersEmpty)
{
    // The cast selects the AUTH_SET constructor over the QObject one.
    Runhub withNull(static_cast<AUTH_SET *>(nullptr));
    QObject parent;
    Runhub *withParent = new Runhub(&parent);
    for (Runhub *hub : {&withNull, withParent}) {
        EXPECT_TRUE(hub->taskNameList().isEmpty());
        EXPECT_FALSE(hub->value("Attribute/rho").isValid());
        EXPECT_EQ(hub->pValue("Attribute/rho"), nullptr);
        EXPECT_EQ(hub->getCalPara("Attribute", "rho"), qMakePair(QVariant(), QString()));
        EXPECT_TRUE(hub->getCalItems("Split").isEmpty());
        EXPECT_TRUE(hub->getCalKeys("Split").isEmpty());
        EXPECT_EQ(hub->getCalGroup("Split"), QString());
        EXPECT_EQ(hub->getCalItem("Split", "size").name, QString());
    }
}

} // namespace
