/*
 * Tests the ranges editor dialog through its child widgets: its starting card, how the shown range
 * columns stay touching after edits, count changes and slider moves, how ranges arrive in metres
 * and leave as code rows in micrometres, and how IDs, card fields and pasted text are checked.
 * Table-driven tests call TearDown and SetUp before each case, so every case starts from a fresh
 * editor. ModalBoxCloser records the message boxes a call raises, while sent and lastRows expose
 * what acquire emitted.
 */
#include "modalboxcloser.h"
#include "rangeseditorfixture.h"
#include "windowchecks.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Builds one expected code row as key, value, unit and the group Ranges, in that order;
// row("Range_0", "0,50", "um") gives {"Range_0", "0,50", "um", "Ranges"}.
QStringList row(const char *key, const QString &value, const char *unit)
{
    return {QString::fromLatin1(key), value, QString::fromLatin1(unit), QStringLiteral("Ranges")};
}

} // namespace

TEST(RangesEditorInterface, DeclaresItsSignalsAndSlotsInOrder)
{
    // The list is the class's own signals and slots in declaration order, so renaming, reordering
    // or adding any one of them fails this test.
    const QList<QByteArray> expected = {
        "sendData(QVector<QStringList>)", "closed()", "emitWarning(QString)", "information(QString)",
        "ini()", "refreshRanges()", "setRangeCount(int)", "setRange(int,int)", "setRangeMin(int)",
        "setRangeMax(int)", "shownList()", "isValid()", "warning(QString)", "IDfix(QString)",
        "newTime()", "clear()", "toAcquire()", "toEmit()", "acquire()", "applyWidgetMode()",
        "getRangesSI(QVector<QPointF>)", "setDirpath(QString)", "generate()", "save()",
        "read(QString)", "load()", "tips(QString)"};
    EXPECT_EQ(ownMethodSignatures(UEditRangesDialog::staticMetaObject), expected);
}

TEST_F(RangesEditorTest, StartsWithTenRangesUpToTheUpSlider)
{
    EXPECT_EQ(countBox()->value(), 10);
    EXPECT_EQ(countBox()->minimum(), 1);
    EXPECT_EQ(countBox()->maximum(), 100);
    // All 100 columns exist from the start, and only the first count of them are shown.
    EXPECT_EQ(table()->columnCount(), 100);
    EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), "1");
    EXPECT_EQ(table()->horizontalHeaderItem(99)->text(), "100");
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(rangeText(k), "0-0 um") << k;
    EXPECT_EQ(rangeText(9), "0-500 um");
    EXPECT_FALSE(table()->isColumnHidden(9));
    EXPECT_TRUE(table()->isColumnHidden(10));
    EXPECT_EQ(editor->shownList().size(), 10);
    EXPECT_EQ(widget<QLabel>("label_value_d")->text(), "0 um");
    EXPECT_EQ(widget<QLabel>("label_value_u")->text(), "500 um");
    EXPECT_EQ(downSlider()->maximum(), 500);
    // Column 42 is hidden, so the slider maximum is carried by every column's upper box, not only
    // the shown ones.
    EXPECT_EQ(up(42)->maximum(), 500);
    EXPECT_FALSE(timeField()->isEnabled());
    EXPECT_TRUE(textView()->isReadOnly());
    EXPECT_TRUE(widget<QToolButton>("toolButton_L3")->isHidden());
    EXPECT_TRUE(QDir(rangesFolder()).exists());
    EXPECT_NE(QMetaType::type("QStringLists"), int(QMetaType::UnknownType));

    // The ID validator rejects seven digits and accepts six, so typing stops at six;
    // PadsIdsToSixDigits shows that IDfix itself still keeps a seven-digit text.
    int position = 0;
    QString id = QStringLiteral("1234567");
    EXPECT_EQ(idField()->validator()->validate(id, position), QValidator::Invalid);
    id = QStringLiteral("123456");
    EXPECT_EQ(idField()->validator()->validate(id, position), QValidator::Acceptable);
}

class RangesRefreshTest : public RangesEditorTest
{
public:
    // The visible columns touch, start at the down slider, end at the up
    // slider, and only the inner upper bounds stay editable.
    void expectInvariants()
    {
        // n comes from shownList rather than the count box, so the checks follow whatever columns
        // the editor reports as visible.
        const QVector<int> shown = editor->shownList();
        const int n = shown.size();
        ASSERT_GT(n, 0);
        EXPECT_EQ(down(0)->value(), downSlider()->value());
        EXPECT_EQ(up(n - 1)->value(), upSlider()->value());
        for (int j = 0; j < n; ++j) {
            SCOPED_TRACE(j);
            if (j > 0) {
                // Column j starts where column j-1 ends; upper bounds {10, 20, 40, 40, 500} give
                // lower bounds {0, 10, 20, 40, 40}.
                EXPECT_EQ(down(j)->value(), up(j - 1)->value());
            }
            if (j < n - 1) {
                // The last column is left out because its upper bound is the up slider, which may
                // lie below its lower bound, as in the case with lower bounds 100 and up slider
                // 60.
                EXPECT_GE(up(j)->value(), down(j)->value());
            }
            EXPECT_FALSE(down(j)->isEnabled());
            EXPECT_EQ(up(j)->isEnabled(), j < n - 1);
            EXPECT_EQ(rangeText(j), QStringLiteral("%1-%2 um").arg(down(j)->value()).arg(up(j)->value()));
        }
        for (int c = n; c < 100; ++c)
            EXPECT_TRUE(table()->isColumnHidden(c)) << c;
    }

    // Reads the first n upper boxes whether or not their columns are shown, so a case can also
    // check columns past the count.
    QVector<int> upperBounds(int n) const
    {
        QVector<int> bounds;
        for (int k = 0; k < n; ++k)
            bounds << up(k)->value();
        return bounds;
    }

    QVector<int> lowerBounds(int n) const
    {
        QVector<int> bounds;
        for (int k = 0; k < n; ++k)
            bounds << down(k)->value();
        return bounds;
    }
};

TEST_F(RangesRefreshTest, KeepsTheRangesTouchingAfterEachKindOfChange)
{
    // Each case names a change, applies it to a fresh editor and lists the expected upper and
    // lower bounds; their sizes also give the expected count.
    const struct {
        const char *change;
        std::function<void(RangesRefreshTest &)> apply;
        QVector<int> ups;
        QVector<int> downs;
    } cases[] = {
        {"an inner upper bound edited and left",
         [](RangesRefreshTest &t) {
             t.setUpperBounds({10, 20, 30, 35, 500});
             t.up(2)->setValue(40);
             // Leaving the third box refreshes the ranges: its 40 becomes the next lower bound,
             // and the fourth bound, 35, is raised to that 40.
             emit t.up(2)->editingFinished();
         },
         {10, 20, 40, 40, 500},
         {0, 10, 20, 40, 40}},
        {"the count lowered from ten to three",
         [](RangesRefreshTest &t) {
             t.setUpperBounds({50, 120, 200, 300, 400, 410, 420, 430, 440, 450});
             // Lowering the count keeps the first two upper bounds, and the new last column takes
             // the up slider's 500 instead of 200.
             t.countBox()->setValue(3);
         },
         {50, 120, 500},
         {0, 50, 120}},
        {"the down slider moved, then any bound left",
         [](RangesRefreshTest &t) {
             t.setUpperBounds({50, 120, 500});
             t.downSlider()->setValue(20);
             EXPECT_EQ(t.down(0)->value(), 0) << "a slider alone does not refresh";
             // Leaving any bound refreshes, and only then does the first lower bound take the
             // slider's 20.
             emit t.up(0)->editingFinished();
         },
         {50, 120, 500},
         {20, 50, 120}},
        {"upper bounds below their lower bounds raised, except the last",
         [](RangesRefreshTest &t) {
             t.downSlider()->setValue(100);
             t.upSlider()->setValue(60);
             // The down slider at 100 raises the inner bounds 30 and 80 to 100, while the last
             // still takes the up slider's 60, below its lower bound.
             t.setUpperBounds({30, 80, 90});
         },
         {100, 100, 60},
         {100, 100, 100}},
        {"a single range",
         [](RangesRefreshTest &t) {
             t.downSlider()->setValue(7);
             t.upSlider()->setValue(77);
             // With one range the column spans the two sliders, 7-77, and the typed 300 is
             // replaced.
             t.setUpperBounds({300});
         },
         {77},
         {7}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.change);
        // TearDown then SetUp rebuilds the fixture so that no case sees state left by the one
        // before; gtest still calls TearDown once after the whole test.
        TearDown();
        SetUp();
        test.apply(*this);
        EXPECT_EQ(countBox()->value(), test.ups.size());
        EXPECT_EQ(upperBounds(test.ups.size()), test.ups);
        EXPECT_EQ(lowerBounds(test.downs.size()), test.downs);
        expectInvariants();
    }
}

TEST_F(RangesRefreshTest, IgnoresCountsAndSliderPairsOutOfOrder)
{
    // Counts outside 1 to 100 leave both the count box and the shown columns at ten.
    editor->setRangeCount(0);
    editor->setRangeCount(101);
    EXPECT_EQ(countBox()->value(), 10);
    EXPECT_EQ(editor->shownList().size(), 10);

    // A pair whose lower value is above its upper one is ignored, so neither slider moves; a pair
    // in order moves both, and their value labels follow.
    editor->setRange(300, 200);
    EXPECT_EQ(downSlider()->value(), 0);
    EXPECT_EQ(upSlider()->value(), 500);
    editor->setRange(20, 480);
    EXPECT_EQ(widget<QLabel>("label_value_d")->text(), "20 um");
    EXPECT_EQ(widget<QLabel>("label_value_u")->text(), "480 um");
}

TEST_F(RangesEditorTest, PadsIdsToSixDigits)
{
    const struct {
        const char *typed;
        const char *shown;
    } cases[] = {{"42", "000042"}, {"", "000000"}, {"123456", "123456"}, {"1234567", "1234567"}};
    for (const auto &test : cases) {
        // IDfix pads with leading zeros up to six digits, "42" giving "000042" and empty text
        // "000000", and keeps longer text uncut.
        editor->IDfix(QString::fromLatin1(test.typed));
        EXPECT_EQ(idField()->text(), test.shown) << test.typed;
    }
}

TEST_F(RangesEditorTest, SendsTheShownRangesAsCodeRows)
{
    setUpperBounds({50, 120, 500});
    // One acquire sends one batch: the count, minimum and maximum rows first, then one
    // "lower,upper" row in um for each shown range.
    editor->acquire();
    ASSERT_EQ(sent->size(), 1);
    const QVector<QStringList> expected = {
        row("Ranges_Count", "3", ""), row("Ranges_Min", "0", ""), row("Ranges_Max", "500", ""),
        row("Range_0", "0,50", "um"), row("Range_1", "50,120", "um"),
        row("Range_2", "120,500", "um")};
    EXPECT_EQ(lastRows(), expected);

    editor->setRange(20, 480);
    editor->setRangeCount(1);
    // After setRange(20, 480), a count of one makes the only range span the two sliders, and the
    // header rows follow them.
    editor->acquire();
    const QVector<QStringList> single = {row("Ranges_Count", "1", ""), row("Ranges_Min", "20", ""),
                                         row("Ranges_Max", "480", ""), row("Range_0", "20,480", "um")};
    EXPECT_EQ(lastRows(), single);
}

TEST_F(RangesEditorTest, SendsFreshLowerBoundsAfterBoundsChangedWithoutARefresh)
{
    setUpperBounds({50, 120, 500});
    // The expected row 70,120 shows that acquire takes each lower bound from the previous upper
    // box, since no refresh has updated the lower boxes yet.
    up(0)->setValue(70);
    editor->acquire();
    EXPECT_EQ(lastRows().at(4), row("Range_1", "70,120", "um"));

    // Bounds arrive in metres: 30e-6 m becomes 30 um, and two ranges make five rows, three header
    // rows plus two ranges.
    editor->getRangesSI({{0.0, 30 / 1000000.0}, {30 / 1000000.0, 90 / 1000000.0}});
    editor->acquire();
    const QVector<QStringList> rows = lastRows();
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.at(3), row("Range_0", "0,30", "um"));
    EXPECT_EQ(rows.at(4), row("Range_1", "30,90", "um"));
}

TEST_F(RangesEditorTest, AcceptsOnlyACompleteCardAndDistinctBounds)
{
    // Two distinct ranges, 0-50 and 50-500, on the fixture's complete card pass without any box,
    // send one batch and leave one toast.
    setUpperBounds({50, 500});
    {
        ModalBoxCloser closer;
        editor->toAcquire();
        EXPECT_TRUE(closer.boxes().isEmpty());
    }
    EXPECT_EQ(sent->size(), 1);
    EXPECT_EQ(toasts(), QStringList{"Parameters accepted."});

    const struct {
        const char *fault;
        std::function<void(RangesEditorTest &)> apply;
    } cases[] = {
        {"empty ID", [](RangesEditorTest &t) { t.idField()->clear(); }},
        {"empty name", [](RangesEditorTest &t) { t.nameField()->clear(); }},
        {"empty abstract", [](RangesEditorTest &t) { t.abstractField()->clear(); }},
        {"a range with equal bounds", [](RangesEditorTest &t) { t.setUpperBounds({0, 500}); }},
        {"equal bounds only after the refresh",
         [](RangesEditorTest &t) {
             t.setUpperBounds({50, 100, 500});
             // Setting the second box to 0 without leaving it does not refresh; toAcquire must
             // still catch the range it becomes, 50-50, once a refresh raises the 0 to its lower
             // bound 50.
             t.up(1)->setValue(0);
         }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.fault);
        TearDown();
        SetUp();
        test.apply(*this);
        ModalBoxCloser closer;
        editor->toAcquire();
        // Each fault raises exactly one box, titled Warning with "Wrong input.", and sends
        // nothing.
        ASSERT_EQ(closer.boxes().size(), 1);
        EXPECT_EQ(closer.boxes()[0].title, "Warning");
        EXPECT_EQ(closer.boxes()[0].text, "Wrong input.");
        EXPECT_TRUE(sent->isEmpty());
    }
}

TEST_F(RangesEditorTest, ShowsRangesInMetresAsWholeMicrometres)
{
    const double um = 1 / 1000000.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *ranges;
        QVector<QPointF> metres;
        QVector<int> ups;
        int downSlider;
        int upSlider;
    } cases[] = {
        {"two ranges", {{0, 50 * um}, {50 * um, 120 * um}}, {50, 120}, 0, 120},
        {"bounds that a cut would lower",
         {{0, 249 * um}, {249 * um, 251 * um}, {251 * um, 489 * um}, {489 * um, 493 * um},
          {493 * um, 498 * um}},
         {249, 251, 489, 493, 498},
         0,
         498},
        {"bounds beyond the sliders", {{-1e-3, 1e10}}, {500}, 0, 500},
        {"bounds not finite", {{nan, 40 * um}, {40 * um, nan}, {-inf, inf}}, {40, 0, 500}, 0, 500},
        {"a lower bound inside", {{12.4 * um, 60 * um}}, {60}, 12, 60},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.ranges);
        TearDown();
        SetUp();
        editor->getRangesSI(test.metres);
        EXPECT_EQ(countBox()->value(), test.ups.size());
        for (int k = 0; k < test.ups.size(); ++k)
            EXPECT_EQ(up(k)->value(), test.ups.at(k)) << k;
        EXPECT_EQ(downSlider()->value(), test.downSlider);
        EXPECT_EQ(upSlider()->value(), test.upSlider);
    }
}

// 150 ranges are cut to 100, and the up slider takes the upper bound of the hundredth range, 100,
// not of the last one given; an empty list then changes nothing.
TEST_F(RangesEditorTest, ShowsTheFirstHundredOfMoreRanges)
{
    const double um = 1 / 1000000.0;
    QVector<QPointF> ranges;
    for (int i = 0; i < 150; ++i)
        ranges.append(QPointF(i * um, (i + 1) * um));
    editor->getRangesSI(ranges);
    EXPECT_EQ(countBox()->value(), 100);
    EXPECT_EQ(up(0)->value(), 1);
    EXPECT_EQ(up(98)->value(), 99);
    EXPECT_EQ(upSlider()->value(), 100);
    EXPECT_EQ(downSlider()->value(), 0);

    editor->getRangesSI({});
    EXPECT_EQ(countBox()->value(), 100);
    EXPECT_EQ(upSlider()->value(), 100);
}

// getRangesSI sets only the upper boxes, so the lower bounds stay 0 until refreshRanges derives
// them.
TEST_F(RangesEditorTest, LeavesTheLowerBoundsUntilTheNextRefresh)
{
    const double um = 1 / 1000000.0;
    editor->getRangesSI({{0, 50 * um}, {50 * um, 120 * um}});
    EXPECT_EQ(down(1)->value(), 0);
    editor->refreshRanges();
    EXPECT_EQ(down(1)->value(), 50);
    EXPECT_EQ(rangeText(1), "50-120 um");
}

// clear zeroes the shown upper bounds and empties the text fields, but gives the time field a new
// stamp in the 19-character yyyy-MM-dd hh:mm:ss form.
TEST_F(RangesEditorTest, ClearEmptiesTheCardAndTheShownUpperBounds)
{
    setUpperBounds({50, 120, 500});
    textView()->setPlainText(QStringLiteral("old"));
    timeField()->clear();
    editor->clear();
    EXPECT_EQ(up(0)->value(), 0);
    EXPECT_EQ(up(1)->value(), 0);
    EXPECT_EQ(up(2)->value(), 0);
    EXPECT_TRUE(nameField()->text().isEmpty());
    EXPECT_TRUE(abstractField()->text().isEmpty());
    EXPECT_TRUE(idField()->text().isEmpty());
    EXPECT_TRUE(textView()->toPlainText().isEmpty());
    EXPECT_EQ(timeField()->text().size(), QStringLiteral("yyyy-MM-dd hh:mm:ss").size());
}

// Pasting "Pro\r\ncess\n" into the name or the abstract leaves "Process", so no card field ever
// holds a line break.
TEST_F(RangesEditorTest, DropsLineBreaksPastedIntoTheCard)
{
    for (QLineEdit *field : {nameField(), abstractField()}) {
        field->clear();
        QApplication::clipboard()->setText(QStringLiteral("Pro\r\ncess\n"));
        field->paste();
        EXPECT_EQ(field->text(), "Process") << field->objectName().toStdString();
    }
}
