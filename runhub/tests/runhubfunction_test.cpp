/*
 * Tests the base behaviour of a run function through ExposedFunction, which exposes its item,
 * parameters and task name and records each emitted signal as text in emitted. The fixture gives
 * it an item with one task and two forms, selects that task and clears the record, so each test
 * sees only its own signals. The tests cover the pre-run check, signal order after a run, the name
 * and parameter slots, result-definition lookup and SI conversion in findValue.
 */
#include "exposedfunction.h"
#include "runhubtestsupport.h"

#include "dimscale.h"

#include <gtest/gtest.h>

namespace {

const QString task = QStringLiteral("Sieve");

class RunhubFunctionTest : public ::testing::Test
{
protected:
    RunhubFunctionTest()
    {
        function.item() = calculationItem(QStringLiteral("Model"), task,
                                          {setsForm("size", "um", "um"), setsForm("count", "", "")});
        function.getTaskName(task);
        // Selecting the task may emit signals, which are cleared so they do not count.
        function.emitted.clear();
    }

    ExposedFunction function;
};

TEST_F(RunhubFunctionTest, CheckPassesWithEveryAttributeKeyWhateverItsUnitsAndExtras)
{
    // The check needs an Attribute/ entry for each form key. Values, units and extra entries are
    // not examined, and a pass emits only progress 0 of 100.
    function.parameters() = {{"Attribute/count", "many"}, {"Attribute/size", 3}, {"Other", 1}};
    EXPECT_TRUE(function.isBeforeRun());
    EXPECT_EQ(function.emitted, QStringList{"progress(0,100)"});
}

TEST_F(RunhubFunctionTest, FailedCheckSignalsFinishedFirstAndKeepsTheParameters)
{
    const VData incomplete{{"Attribute/size", 3}, {"Unit/count", "um"}};
    function.parameters() = incomplete;
    EXPECT_FALSE(function.isBeforeRun());
    // On failure the parameterless finished comes before the one carrying the task and false, and
    // the parameters are left as they were.
    EXPECT_EQ(function.emitted, (QStringList{"finished()", "finished(Sieve,false,0)"}));
    EXPECT_EQ(function.parameters(), incomplete);

    function.emitted.clear();
    // With no task selected the check fails even with every attribute present, and the failure
    // reports an empty name.
    function.getTaskName(QString());
    function.parameters() = {{"Attribute/size", 3}, {"Attribute/count", 1}};
    EXPECT_FALSE(function.isBeforeRun());
    EXPECT_EQ(function.emitted, (QStringList{"finished()", "finished(,false,0)"}));
}

// Items that break the catalogue's shape fail the check without reading past a list.
TEST_F(RunhubFunctionTest, CheckFailsOnItemsWithoutParametersForTheMode)
{
    struct Case
    {
        const char *label;
        AUTH_INF item;
        QString mode;
    };
    AUTH_INF shortList = function.item();
    shortList.inner_mode_nameList.append("Second");
    AUTH_INF translatedOnly = function.item();
    translatedOnly.inner_mode_nameList_tr = QStringList{"Other", "Sieve-tr"};
    AUTH_INF emptyForms = function.item();
    emptyForms.inner_mode_parameterList = {{}};
    const QVector<Case> cases = {
        {"default item", AUTH_INF(), "Default"},
        {"mode not found", function.item(), "Unknown"},
        {"mode beyond the parameter lists", shortList, "Second"},
        {"translated name beyond the parameter lists", translatedOnly, "Sieve-tr"},
        {"mode without parameters", emptyForms, task},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        function.item() = c.item;
        function.getTaskName(c.mode);
        function.parameters() = {{"Attribute/size", 3}, {"Attribute/count", 1}};
        function.emitted.clear();
        EXPECT_FALSE(function.isBeforeRun());
        // Each malformed item fails, and the parameterless finished still comes first.
        EXPECT_EQ(function.emitted.first(), "finished()");
    }
}

TEST_F(RunhubFunctionTest, AfterRunSendsTheParameterSetThenEndsThenReportsProgress)
{
    function.parameters() = {{"Attribute/size", 3}};
    EXPECT_TRUE(function.isAfterRun());
    // The set count of 1 is reported first, then the end of the run, then full progress.
    EXPECT_EQ(function.emitted,
              (QStringList{"finished(Sieve,true,1)", "finished()", "progress(100,100)"}));
}

TEST_F(RunhubFunctionTest, SlotsSetNameStartOnlyOnExactNameAndTakeParameters)
{
    // Names are compared exactly, so a different case or a trailing space starts nothing.
    function.receiveTaskName("sieve");
    function.receiveTaskName("Sieve ");
    EXPECT_TRUE(function.emitted.isEmpty());
    function.receiveTaskName(task);
    EXPECT_EQ(function.emitted, QStringList{"toStarted"});

    function.emitted.clear();
    const VData set{{"Attribute/size", 3}};
    function.getParameters(set);
    // Passing its own set back still emits parametersPrepared.
    function.getParameters(function.parameters());
    EXPECT_EQ(function.parameters(), set);
    EXPECT_EQ(function.emitted, (QStringList{"parametersPrepared", "parametersPrepared"}));

    function.emitted.clear();
    // clear empties only the parameters and keeps the task and item, emitting toClear on each
    // call.
    function.clear();
    function.clear();
    EXPECT_TRUE(function.parameters().isEmpty());
    EXPECT_EQ(function.task(), task);
    EXPECT_EQ(function.item().inner_mode_nameList, QStringList{task});
    EXPECT_EQ(function.emitted, (QStringList{"toClear", "toClear"}));
}

TEST_F(RunhubFunctionTest, FindResultSetTakesTheFirstDefinitionMatchingEitherName)
{
    // The first definition whose name or second name matches wins, so "weight" finds mass's
    // definition with unit g. A definition too short to have a name is skipped, and matching is
    // case-sensitive.
    function.item().output_results = {setsForm("mass", "g", "g", "false", "weight"),
                                      QStringList{"short"},
                                      setsForm("weight", "kg", "kg")};
    EXPECT_EQ(function.findResultSet("weight").unit().first, "g");
    EXPECT_EQ(function.findResultSet("mass").unit().first, "g");
    EXPECT_EQ(function.findResultSet("short").name().first, QString());
    EXPECT_EQ(function.findResultSet("Mass").name().first, QString());
}

TEST_F(RunhubFunctionTest, FindValueConvertsToSI)
{
    // The micrometre factor is a float, so exact equality uses its float rounding while the near
    // check uses 5e-6.
    const double um = static_cast<double>(1e-6f);
    function.parameters() = {{"Attribute/a", 5},       {"Unit/a", "um"},
                             {"Attribute/b", 5},       {"Attribute/c", "2.5"},
                             {"Unit/c", "cm"},         {"Attribute/d", QStringList{"1", "2"}},
                             {"Attribute/e", "metre"}, {"Attribute/a", 7}};
    EXPECT_DOUBLE_EQ(function.findValue("a"), 5 * um);
    EXPECT_NEAR(function.findValue("a"), 5e-6, 1e-12);
    EXPECT_EQ(function.findValue("b"), 5.0);
    EXPECT_NEAR(function.findValue("c"), 0.025, 1e-9);
    EXPECT_EQ(function.findValue("d"), 0.0);
    EXPECT_EQ(function.findValue("e"), 0.0);
    EXPECT_EQ(function.findValue("absent"), 0.0);
}

} // namespace
