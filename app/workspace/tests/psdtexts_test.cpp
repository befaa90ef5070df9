/*
 * Tests the text helpers behind the PSD input and report. These cover reading numbers as
 * finite-or-zero values, splitting peak and boundary lists, turning range-editor rows into ranges
 * in metres, formatting report lines, and looking up unit factors. Most tests run tables of inputs
 * and compare exact values, including single-precision roundings widened to double.
 */
#include "boundarylisttext.h"
#include "numbertext.h"
#include "peaklisttext.h"
#include "psdreport.h"
#include "rangecoderows.h"
#include "unitfactor.h"

#include "dimscale.h"

#include <QDoubleSpinBox>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Builds a four-string row whose last string is "Ranges", the group these rows belong to.
QStringList row(const char *key, const char *value, const char *unit = "")
{
    return {QString::fromLatin1(key), QString::fromLatin1(value), QString::fromLatin1(unit),
            QStringLiteral("Ranges")};
}

// The rows the ranges editor sends for count, bounds and one row per range.
QVector<QStringList> editorRows(const char *count, const char *minimum, const char *maximum,
                                const QStringList &rangeValues)
{
    // Range rows are named Range_0, Range_1 and so on, and carry the unit "um".
    QVector<QStringList> rows{row("Ranges_Count", count), row("Ranges_Min", minimum),
                              row("Ranges_Max", maximum)};
    for (int i = 0; i < rangeValues.size(); ++i)
        rows << QStringList{QStringLiteral("Range_") + QString::number(i), rangeValues.at(i),
                            QStringLiteral("um"), QStringLiteral("Ranges")};
    return rows;
}

void expectRanges(const QVector<QPointF> &actual, const QVector<QPair<double, double>> &expected)
{
    // The size assertion returns early, so at(i) below stays in range for both lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual.at(i).x(), expected.at(i).first) << "range " << i;
        EXPECT_EQ(actual.at(i).y(), expected.at(i).second) << "range " << i;
    }
}

} // namespace

TEST(NumberText, NonFiniteAndUnconvertedFieldsReadAsZero)
{
    // "1e39" is beyond the float maximum of about 3.4e38, so it reads as 0 for float but as 1e39
    // for double. "1e400" overflows both and reads as 0.
    const struct
    {
        const char *text;
        float asFloat;
        double asDouble;
    } cases[] = {
        {"0.1", 0.1f, 0.1}, {" 2.5 ", 2.5f, 2.5}, {"-3e-05", -3e-05f, -3e-05}, {"nan", 0.0f, 0.0},
        {"inf", 0.0f, 0.0}, {"-inf", 0.0f, 0.0},  {"1e39", 0.0f, 1e39},        {"1e400", 0.0f, 0.0},
        {"bad", 0.0f, 0.0}, {"", 0.0f, 0.0},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(NumberText::finiteFloat(text), c.asFloat) << c.text;
        EXPECT_EQ(NumberText::finiteDouble(text), c.asDouble) << c.text;
    }
}

TEST(NumberText, KindCodeIsABase10Integer)
{
    EXPECT_EQ(NumberText::decimalInt(QStringLiteral("2")), 2);
    // Decimal text only: "1.0" and "0x1" read as 0, and "010" reads as ten, not as octal eight.
    EXPECT_EQ(NumberText::decimalInt(QStringLiteral("1.0")), 0);
    EXPECT_EQ(NumberText::decimalInt(QStringLiteral("0x1")), 0);
    EXPECT_EQ(NumberText::decimalInt(QStringLiteral("010")), 10);
    EXPECT_EQ(NumberText::decimalInt(QStringLiteral("x")), 0);
}

TEST(PeakListText, KeepsEveryItemAndMakesPeaksOfFourFieldItemsOnly)
{
    // Items are split at ':' and all are kept, including "bad" and the three-field item. Only the
    // four-field item becomes a peak.
    const QStringList items = PeakListText::items(QStringLiteral("0.5,0,3e-05,2:bad:0.5,1,6e-05"));
    EXPECT_EQ(items, (QStringList{QStringLiteral("0.5,0,3e-05,2"), QStringLiteral("bad"),
                                  QStringLiteral("0.5,1,6e-05")}));
    const VPeakDistribution peaks = PeakListText::distribution(items);
    ASSERT_EQ(peaks.distribution().size(), 1);
    const VPeak peak = peaks.at(0);
    EXPECT_EQ(peak.fraction, 0.5);
    EXPECT_EQ(peak.mode, 0);
    EXPECT_EQ(peak.value, double(3e-05f));
    EXPECT_EQ(peak.shape, 2.0);

    // An empty list still gives one empty item, and a leading colon gives an empty first item.
    EXPECT_EQ(PeakListText::items(QString()), QStringList{QString()});
    EXPECT_EQ(PeakListText::items(QStringLiteral(":1,0,1e-4,5")).size(), 2);
    EXPECT_FALSE(PeakListText::peak(QStringLiteral("1,0,1e-4,5,6")));
    EXPECT_FALSE(PeakListText::peak(QString()));
}

TEST(PeakListText, FieldsAreSinglePrecisionFiniteOrZero)
{
    const auto tenth = PeakListText::peak(QStringLiteral("0.1,1.0,1e-4,0.4"));
    ASSERT_TRUE(tenth);
    // 0.1 read as a float and widened to double is 0.10000000149011612, not 0.1.
    EXPECT_EQ(tenth->fraction, 0.10000000149011612);
    EXPECT_NE(tenth->fraction, 0.1);
    // A mode of "1.0" reads as 0, because the kind code goes through decimal integer parsing.
    EXPECT_EQ(tenth->mode, 0);
    EXPECT_EQ(tenth->value, double(1e-4f));
    EXPECT_EQ(tenth->shape, double(0.4f));

    const auto wild = PeakListText::peak(QStringLiteral("nan,2,inf,1e39"));
    ASSERT_TRUE(wild);
    EXPECT_EQ(wild->fraction, 0.0);
    EXPECT_EQ(wild->mode, 2);
    EXPECT_EQ(wild->value, 0.0);
    EXPECT_EQ(wild->shape, 0.0);
}

TEST(BoundaryListText, NeighbouringBoundariesMakeRanges)
{
    // n boundaries give n−1 ranges from neighbouring pairs. Order is not checked, so (3e-05,
    // 2e-05) is kept. Values that cannot be read become 0.
    expectRanges(BoundaryListText::ranges(QString()), {});
    expectRanges(BoundaryListText::ranges(QStringLiteral("2e-05")), {});
    expectRanges(BoundaryListText::ranges(QStringLiteral("2e-05,4.5e-05,7.5e-05")),
                 {{2e-05, 4.5e-05}, {4.5e-05, 7.5e-05}});
    expectRanges(BoundaryListText::ranges(QStringLiteral("0,1e-05,3e-05,2e-05")),
                 {{0, 1e-05}, {1e-05, 3e-05}, {3e-05, 2e-05}});
    expectRanges(BoundaryListText::ranges(QStringLiteral("1e400,nan,x,5e-05")),
                 {{0, 0}, {0, 0}, {0, 5e-05}});
}

TEST(RangeCodeRows, AcceptsRowsThatFitTheirCountAndLimits)
{
    const auto ranges = RangeCodeRows::ranges(editorRows("2", "0", "20", {"0,10", "10,20"}));
    ASSERT_TRUE(ranges);
    // Values in micrometres are divided by a million. For example, "0,10" becomes 0 to 1e-05.
    expectRanges(*ranges, {{0, 10 / 1000000.0}, {10 / 1000000.0, 20 / 1000000.0}});

    // Not a number reads as 0; a row of other than four strings is no range.
    QVector<QStringList> rows = editorRows("2", "0", "20", {"a,10", "10,20"});
    // A three-string row is not a range and is ignored, so the count of 2 still fits.
    rows << QStringList{QStringLiteral("Range_9"), QStringLiteral("5,6"), QStringLiteral("um")};
    const auto lenient = RangeCodeRows::ranges(rows);
    ASSERT_TRUE(lenient);
    expectRanges(*lenient, {{0, 10 / 1000000.0}, {10 / 1000000.0, 20 / 1000000.0}});

    // The last count row counts.
    rows = editorRows("5", "0", "20", {"0,10"});
    // This later count of 1 replaces the count of 5, so the single range row fits.
    rows << row("Ranges_Count", "1");
    EXPECT_TRUE(RangeCodeRows::ranges(rows));
}

TEST(RangeCodeRows, RefusesRowsThatDoNotFit)
{
    const struct
    {
        const char *what;
        QVector<QStringList> rows;
    } cases[] = {
        {"count above the ranges", editorRows("3", "0", "20", {"0,10", "10,20"})},
        {"maximum equal to minimum", editorRows("2", "20", "20", {"0,10", "10,20"})},
        {"no limits", {row("Ranges_Count", "1"), row("Range_0", "0,10", "um")}},
        {"range row without a comma", editorRows("2", "0", "20", {"0,10", "10"})},
        {"empty range value", editorRows("1", "0", "20", {""})},
        {"no rows", {}},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(RangeCodeRows::ranges(c.rows)) << c.what;
}

// Modes 0, 1 and 2 get their distribution name, and mode 3 gets no mode line. Values are shown in
// micrometres: 1e-4 becomes 100 um. Only the Normal peak shows its shape in um (1e-05 becomes 10
// um). Each block ends with two blank lines.
TEST(PsdReport, PeakBlocksNameTheKindAndShowMicrometres)
{
    VPeakDistribution peaks;
    peaks.append(VPeak(1.0, 0, 1e-4f, 5.0));
    peaks.append(VPeak(0.25, 1, 6e-05f, 1e-05));
    peaks.append(VPeak(0.5, 3, 5e-05f, 2.0));
    peaks.append(VPeak(0.125, 2, 8e-05f, 0.4));
    const QStringList expected{"Peak 1",
                               "Peak mode: Rosin-Rammler Distribution",
                               "Fraction: 100 %",
                               "Peak value: 100 um",
                               "Peak shape: 5",
                               "",
                               "",
                               "Peak 2",
                               "Peak mode: Normal Distribution",
                               "Fraction: 25 %",
                               "Peak value: 60 um",
                               "Peak shape: 10 um",
                               "",
                               "",
                               "Peak 3",
                               "Fraction: 50 %",
                               "Peak value: 50 um",
                               "Peak shape: 2",
                               "",
                               "",
                               "Peak 4",
                               "Peak mode: Log-Normal Distribution",
                               "Fraction: 12.5 %",
                               "Peak value: 80 um",
                               "Peak shape: 0.4",
                               "",
                               ""};
    EXPECT_EQ(PsdReport::peakLines(peaks), expected);
    EXPECT_TRUE(PsdReport::peakLines(VPeakDistribution()).isEmpty());
}

TEST(PsdReport, RangeLinesWithAndWithoutFractions)
{
    // The same factor UnitFactor gives for "um", so the boundaries divide back to whole
    // micrometres.
    const double um = double(1e-6f);
    const QVector<QPointF> ranges{{0, 1e-05}, {1e-05, 2e-05}, {2e-05, 2.55e-05}};
    // Fractions are scaled to percent with six significant digits: 0.0123456789 becomes 1.23457 %.
    EXPECT_EQ(PsdReport::rangeLines(ranges, {0.125, 0.5, 0.0123456789}, um),
              (QStringList{"Meshes count: 3", "Range: [0,10] um 12.5 %", "Range: [10,20] um 50 %",
                           "Range: [20,25.5] um 1.23457 %"}));
    // Ranges replaced since the last run: no fraction to read.
    EXPECT_EQ(PsdReport::rangeLines(ranges, {0.125}, um),
              (QStringList{"Meshes count: 3", "Range: [0,10] um 12.5 %", "Range: [10,20] um",
                           "Range: [20,25.5] um"}));
    // No ranges give no lines at all, not even the count line.
    EXPECT_TRUE(PsdReport::rangeLines({}, {0.5}, um).isEmpty());
}

TEST(PsdReport, TitleLineEndsInABlank)
{
    EXPECT_EQ(PsdReport::titleLine(QStringLiteral("2024-03-02 09:05:03")),
              QStringLiteral("2024-03-02 09:05:03 Particle Size Distribution Factors: "));
}

TEST(UnitFactor, OnlyFiniteNonZeroFactorsAreUsable)
{
    const Dimscale converter;
    EXPECT_EQ(UnitFactor::usable(converter, QStringLiteral("um")), double(1e-6f));
    EXPECT_EQ(UnitFactor::usable(converter, QStringLiteral("m")), 1.0);
    // An unknown unit, and "nm^6", give no usable factor.
    EXPECT_FALSE(UnitFactor::usable(converter, QStringLiteral("furlong")));
    EXPECT_FALSE(UnitFactor::usable(converter, QStringLiteral("nm^6")));

    QDoubleSpinBox box;
    box.setSuffix(QStringLiteral(" u m "));
    // All spaces are removed from the suffix, inner ones included: " u m " becomes "um".
    EXPECT_EQ(UnitFactor::ofSpinBox(box), QStringLiteral("um"));
}
