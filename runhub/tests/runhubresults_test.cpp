/*
 * Tests the ExposedFunction::setResult overloads against result definitions built by setsForm.
 * Each overload appends "Result/<name>" and "Unit/<name>" only when the definition's multi flag
 * and unit parts fit the value's type, and it converts the value into the defined unit. A
 * ResultCase pairs a definition with a call made by the number, numbers, pointF, point or points
 * helpers, and it holds the expected value and unit. expectSameValue compares doubles and QPointF
 * values within a relative tolerance and compares other types exactly.
 */
#include "exposedfunction.h"
#include "runhubtestsupport.h"
#include "vinisettings.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QPointF>

#include <climits>
#include <functional>

namespace {

using Call = std::function<void(ExposedFunction &)>;

// multi holds "true" or "false" as text, as the sets form stores it. unit and unit2 are its first
// and second unit.
struct ResultCase
{
    const char *label;
    QString multi;
    QString unit;
    QString unit2;
    Call call;
    QVariant expected; // invalid: nothing may be written
    QString expectedUnit;
};

// Each helper captures its value in a lambda that writes result "r". This lets the cases be listed
// as data and replayed on a new ExposedFunction each time.
Call number(double v)
{
    return [v](ExposedFunction &f) { f.setResult("r", v); };
}
Call numbers(QVector<double> v)
{
    return [v](ExposedFunction &f) { f.setResult("r", v); };
}
Call pointF(QPointF v)
{
    return [v](ExposedFunction &f) { f.setResult("r", v); };
}
Call point(QPoint v)
{
    return [v](ExposedFunction &f) { f.setResult("r", v); };
}
Call points(QVector<QPointF> v)
{
    return [v](ExposedFunction &f) { f.setResult("r", v); };
}

// The type is asserted first, so a value of the wrong type is not compared any further. The
// tolerance is 1e-6 of the expected value, so an expected zero must match exactly.
void expectSameValue(const QVariant &actual, const QVariant &expected)
{
    ASSERT_EQ(actual.userType(), expected.userType());
    if (expected.userType() == QMetaType::Double) {
        EXPECT_NEAR(actual.toDouble(), expected.toDouble(), 1e-6 * std::abs(expected.toDouble()));
    } else if (expected.userType() == QMetaType::QPointF) {
        EXPECT_NEAR(actual.toPointF().x(), expected.toPointF().x(),
                    1e-6 * std::abs(expected.toPointF().x()));
        EXPECT_NEAR(actual.toPointF().y(), expected.toPointF().y(),
                    1e-6 * std::abs(expected.toPointF().y()));
    } else {
        EXPECT_EQ(actual, expected);
    }
}

// A single number is written only when multi is "false", and only the first unit is used. numbers
// needs multi "true" and one-part units in both places. pointF, point and points need two-part
// units in both. A mismatch leaves the parameters untouched.
TEST(RunhubResults, OverloadsWriteOnlyWhatTheirDefinitionDescribes)
{
    const QString t = "true";
    const QString f = "false";
    const QVariant none;
    // Worked values: 2.5e-5 in um gives 25, and in cm it gives 0.25. With m|cm, a y of 3 becomes
    // 300. Lists come back as %g strings, so 1234567 gives "1.23457e+06", and points come back as
    // "x|y". For point, 1500 in km is 1.5, which truncates to 1, and -1.5 truncates to -1. A value
    // of 3000 in um is 3e9, which clamps to INT_MAX. An unknown unit writes nothing.
    const QVector<ResultCase> cases = {
        {"number, single um", f, "um", "um", number(2.5e-5), 25.0, "um"},
        {"number, single cm", f, "cm", "cm", number(2.5e-3), 0.25, "cm"},
        {"number, second unit not examined", f, "m", "m|s", number(3.0), 3.0, "m"},
        {"number, multi", t, "um", "um", number(2.5e-5), none, ""},
        {"numbers, multi um", t, "um", "um", numbers({1e-6, 2e-6}), QStringList{"1", "2"}, "um"},
        {"numbers, empty", t, "um", "um", numbers({}), QStringList{}, "um"},
        {"numbers, 'g' 6 digits", t, "", "", numbers({1234567.0, 1e-5}),
         QStringList{"1.23457e+06", "1e-05"}, ""},
        {"numbers, single", f, "um", "um", numbers({1e-6}), none, ""},
        {"numbers, two-part unit", t, "um|um", "um|um", numbers({1e-6}), none, ""},
        {"numbers, two-part second unit", t, "um", "um|um", numbers({1e-6}), none, ""},
        {"pointF, um|um", t, "um|um", "um|um", pointF({1e-6, 3e-6}), QPointF(1, 3), "um|um"},
        {"pointF, m|cm", t, "m|cm", "m|cm", pointF({2, 3}), QPointF(2, 300), "m|cm"},
        {"pointF, one-part second unit", t, "um|um", "um", pointF({1e-6, 3e-6}), none, ""},
        {"pointF, one-part unit", t, "um", "um", pointF({1e-6, 3e-6}), none, ""},
        {"pointF, single", f, "um|um", "um|um", pointF({1e-6, 3e-6}), none, ""},
        {"point, m|s", t, "m|s", "m|s", point({7, 3}), QPoint(7, 3), "m|s"},
        {"point, cm|s", t, "cm|s", "cm|s", point({7, 3}), QPoint(700, 3), "cm|s"},
        {"point, empty second part", t, "m|", "m|", point({7, -3}), QPoint(7, -3), "m|"},
        {"point, truncated toward zero", t, "km|km", "km|km", point({1500, -1500}), QPoint(1, -1),
         "km|km"},
        {"point, clamped to int", t, "um|um", "um|um", point({3000, -3000}),
         QPoint(INT_MAX, INT_MIN), "um|um"},
        {"point, NaN factor", t, "bogus|s", "bogus|s", point({7, 3}), none, ""},
        {"point, single", f, "m|s", "m|s", point({7, 3}), none, ""},
        {"points, um|um", t, "um|um", "um|um", points({{1e-6, 2e-6}, {3e-6, 4.5e-6}}),
         QStringList{"1|2", "3|4.5"}, "um|um"},
        {"points, empty", t, "um|um", "um|um", points({}), QStringList{}, "um|um"},
        {"points, one-part unit", t, "um", "um", points({{1e-6, 2e-6}}), none, ""},
        {"points, single", f, "um|um", "um|um", points({{1e-6, 2e-6}}), none, ""},
    };
    for (const ResultCase &c : cases) {
        SCOPED_TRACE(c.label);
        ExposedFunction function;
        // Each case's definition is the only entry in output_results.
        function.item().output_results = {setsForm("r", c.unit, c.unit2, c.multi)};
        // With one entry already present, the result must be appended after it: the value at index
        // 1, the unit at 2, and exactly three entries in all.
        const VData before{{"Attribute/a", 1}};
        function.parameters() = before;
        c.call(function);
        if (!c.expected.isValid()) {
            // An invalid expectation means the whole list must equal what it was before the call.
            EXPECT_EQ(function.parameters(), before);
            continue;
        }
        ASSERT_EQ(function.parameters().size(), 3);
        EXPECT_EQ(function.parameters().at(1).first, "Result/r");
        expectSameValue(function.parameters().at(1).second, c.expected);
        EXPECT_EQ(function.parameters().at(2).first, "Unit/r");
        EXPECT_EQ(function.parameters().at(2).second, QVariant(c.expectedUnit));
    }
}

// For a name with no definition, only the double overload writes. It writes the number unconverted
// with an empty unit, and the later overloads leave it alone.
TEST(RunhubResults, ANameWithoutDefinitionKeepsTheNumberAndWritesNoOtherForm)
{
    ExposedFunction function;
    function.setResult("free", 2.5e-5);
    function.setResult("free", QVector<double>{1});
    function.setResult("free", QPointF(1, 2));
    function.setResult("free", QPoint(1, 2));
    function.setResult("free", QVector<QPointF>{{1, 2}});
    EXPECT_EQ(function.parameters(),
              (VData{{"Result/free", 2.5e-5}, {"Unit/free", QString()}}));
}

TEST(RunhubResults, RewritesInPlaceUnderTheNameTheCallerGave)
{
    ExposedFunction function;
    // The definition's name is "d" and its second name is "diameter". Setting 2.5e-5 gives 25 um.
    // The QPointF call then writes nothing, because multi is "false". Setting 5e-5 overwrites
    // entry 1 with 50 and does not append. "diameter" is converted too (1e-6 becomes 1 um), but it
    // gets its own pair of entries.
    function.item().output_results = {setsForm("d", "um", "um", "false", "diameter")};
    function.parameters() = {{"Attribute/a", 1}};
    function.setResult("d", 2.5e-5);
    function.setResult("d", QPointF(1, 2));
    function.setResult("d", 5e-5);
    function.setResult("diameter", 1e-6);
    const VData &p = function.parameters();
    // Five entries: the attribute, then the pair for "d", then the pair for "diameter".
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p.at(1).first, "Result/d");
    EXPECT_NEAR(p.at(1).second.toDouble(), 50.0, 1e-5);
    EXPECT_EQ(p.at(2).first, "Unit/d");
    EXPECT_EQ(p.at(3).first, "Result/diameter");
    EXPECT_NEAR(p.at(3).second.toDouble(), 1.0, 1e-6);
    EXPECT_EQ(p.at(4), VDataItem("Unit/diameter", "um"));
}

} // namespace
