/*
 * Builds the AUTH_INF fixtures shared by the catalogue tests, and a printer that lets gtest show
 * QString values.
 */
#include "catalogueitems.h"

QStringList setsForm(const QString &group, const QString &name, const QString &unit,
                     const QString &objectName, const QString &multi)
{
    // Nine fields in sets-form order. For example, setsForm("g", "x") gives {"g", "x", "float",
    // "false", "m", "m", "x", "x2", "g2"}, with the symbol equal to the name.
    return {group, name, objectName, multi, unit, unit, name, name + "2", group + "2"};
}

AUTH_INF twoModeItem()
{
    AUTH_INF item;
    item.name = "Two";
    item.type = "calculation";
    item.inner_mode_count = 2;
    item.inner_mode_description = QStringList{"first", "second"};
    item.inner_mode_nameList = QStringList{"A", "B"};
    item.inner_mode_nameList_tr = QStringList{"Alpha", "Beta"};
    // Mode A needs x and y in group g; mode B needs y in group h with unit "s".
    item.inner_mode_parameterList = {{setsForm("g", "x"), setsForm("g", "y")},
                                     {setsForm("h", "y", "s")}};
    return item;
}

AUTH_INF calculationItem()
{
    AUTH_INF item;
    item.number = 2;
    item.name = "PSD-Sm";
    item.description = "Distribution fit";
    item.type = "calculation";
    item.group = "calculation";
    item.lib_name = QStringList{"Granudist"};
    item.inner_mode_count = 2;
    item.inner_mode_description = QStringList{"Fit peaks", "Plot"};
    item.inner_mode_nameList = QStringList{"Fit", "Plot"};
    // The second mode, "Plot", has an empty parameter list.
    item.inner_mode_parameterList = {
        {{"Peak", "x", "float", "false", "m", "um", "x", "Size", "Peaks"},
         {"Peak", "y", "QVector<double>", "true", "", "", "y", "Weights", "Peaks"}},
        {}};
    item.trObjectName = "PsdTask";
    item.codeFunctionName = "runFit";
    item.output_results = {
        {"Result", "r", "QVector<QPointF>", "true", "m", "um", "r", "Curve", "Results"}};
    item.extraKey = {{"scale", "2.5"}, {"label", "abc"}};
    return item;
}

// Its strings hold quotes, backslashes, a newline, a tab and a control character, and its extraKey
// values look like numbers in edge forms, all of which the generated source text must escape or
// keep as text.
AUTH_INF escapedItem()
{
    AUTH_INF item;
    item.number = -7;
    item.name = "Say \"hi\"";
    item.description = "line1\nline2\ttab";
    item.icon = "C:\\icons\\a.png";
    item.type = "calculation";
    item.group = "why?\?=";
    item.exclusive_group = true;
    item.lib_name = QStringList{"lib\"one", ""};
    item.inner_mode_description = QStringList{"d"};
    item.inner_mode_nameList = QStringList{"M\"1"};
    item.inner_mode_parameterList = {{{"g", "x", "float", "false", "m", "m", "s\\", "x\"2", "g"}}};
    item.trObjectName = "Bad Context";
    item.codeFunctionName = "f\"); system(\"rm";
    item.extraKey = {{"inf", "inf"},          {" 2", " 2"},
                     {"oct", "010"},          {"big", "1e999"},
                     {"huge", "99999999999"}, {"neg", "-3"},
                     {"exp", "1e-3"},         {"dot", ".5"},
                     {"k\"ey", "x"},          {"ctl", QString(QChar(1))}};
    return item;
}

// gtest finds this overload and prints QString values as quoted UTF-8 in failure messages.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
