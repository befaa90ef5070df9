/*
 * Exercises VBarTable, a two-row table whose second row holds a percent spin box in each column,
 * through a gtest fixture built with ten columns. The tests pin how computed values are written
 * into row 0 and how horizontal labels or showColumns choose which columns are shown and read
 * back. They also pin that pressing Return in a spin box emits the refresh signals before the
 * difference between both rows. A QBarSet bound with setBarSet is expected to be rebuilt from
 * every spin box on each such edit, and to be ignored once deleted.
 */
#include "vbartable.h"

#include "ownmethods.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QBarSet>

#include <gtest/gtest.h>

namespace {

struct BarTableFixture : ::testing::Test
{
    // Ten columns of width 120 and rows of height 30, no horizontal labels and two vertical
    // labels; each test gets a new table.
    BarTableFixture()
        : table(nullptr, QStringLiteral("Bar Table"), 10, 2, 120, 30, QStringList(),
                {QStringLiteral("Simulation"), QStringLiteral("Experiment")})
    {}

    QDoubleSpinBox *box(int column) const
    {
        // Spin boxes sit in row 1; qobject_cast gives nullptr if the cell holds no QDoubleSpinBox,
        // which the first test checks before use.
        return qobject_cast<QDoubleSpinBox *>(table.cellWidget(1, column));
    }

    // Types a value into the spin box of a column and confirms it as a user would.
    void type(int column, double value)
    {
        box(column)->setValue(value);
        // setValue alone is not enough: the ordering test sees exactly one round of signals per
        // call, so the table reacts to the Return key rather than to the value change.
        QTest::keyClick(box(column), Qt::Key_Return);
    }

    VBarTable table;
};

} // namespace

TEST_F(BarTableFixture, BuildsTenColumnsOfCentredCellsAndPercentBoxes)
{
    EXPECT_EQ(table.name(), QStringLiteral("Bar Table"));
    ASSERT_EQ(table.columnCount(), 10);
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.verticalHeaderItem(0)->text(), QStringLiteral("Simulation"));
    EXPECT_EQ(table.verticalHeaderItem(1)->text(), QStringLiteral("Experiment"));
    EXPECT_EQ(table.findChildren<QDoubleSpinBox *>().size(), 10);
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(table.columnWidth(c), 120);
        EXPECT_FALSE(table.isColumnHidden(c));
        ASSERT_NE(box(c), nullptr);
        EXPECT_EQ(box(c)->suffix(), QStringLiteral(" %"));
        EXPECT_EQ(box(c)->size(), QSize(120, 30));
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(table.item(r, c)->textAlignment(), int(Qt::AlignCenter));
    }
    EXPECT_EQ(table.rowHeight(0), 30);
    EXPECT_FALSE(table.horizontalHeader()->isEnabled());
    EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(BarTableFixture, SpinBoxesStayWithinZeroAndHundred)
{
    // Values outside 0 to 100 are clamped rather than rejected.
    box(0)->setValue(150);
    EXPECT_EQ(box(0)->value(), 100.0);
    box(0)->setValue(-5);
    EXPECT_EQ(box(0)->value(), 0.0);
}

TEST_F(BarTableFixture, RowDataIsWrittenWithFixedDecimals)
{
    // The factor scales each value and two decimals are the default, so 0.125 × 100 gives 12.50.
    table.setRowData(0, {0.125}, 100);
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("12.50"));

    table.setRowData(0, {0.5, 1.0 / 3.0}, 100.0, 3);
    EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("50.000"));
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("33.333"));

    // Eleven values on ten columns: the last one has no cell.
    table.setRowData(0, QVector<double>(11, 0.01), 100.0, 0);
    // 0.01 × 100 with zero decimals is written as 1; the eleventh value is dropped and no column
    // is added.
    EXPECT_EQ(table.item(0, 9)->text(), QStringLiteral("1"));
    EXPECT_EQ(table.columnCount(), 10);
}

TEST_F(BarTableFixture, HorizontalLabelsDecideTheShownColumns)
{
    table.setRowData(0, {0.1, 0.2, 0.3, 0.4}, 100.0, 2);
    type(3, 44);
    // Three labels show columns 0 to 2 and hide the rest, including column 3 with its typed 44,
    // which is kept while hidden.
    table.setHorizontalLabels({"0-10", "10-20", "20-30"});

    EXPECT_EQ(table.horizontalHeaderItem(2)->text(), QStringLiteral("20-30"));
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(table.isColumnHidden(c), c >= 3) << c;
    // Reads cover only the shown columns, so the fourth computed value is left out.
    EXPECT_EQ(table.rowTexts(0), QStringList({"10.00", "20.00", "30.00"}));
    EXPECT_EQ(table.rowValues(0), QVector<double>({10.0, 20.0, 30.0}));
    EXPECT_EQ(table.spinBoxValues(), QVector<double>({0.0, 0.0, 0.0}));

    // Fewer labels later clear the old ones.
    table.setHorizontalLabels({"a"});
    EXPECT_EQ(table.horizontalHeaderItem(1), nullptr);
    // Showing four columns again brings back the 44 typed before the labels changed.
    table.showColumns(4);
    EXPECT_EQ(table.spinBoxValues(), QVector<double>({0.0, 0.0, 0.0, 44.0}));
}

TEST_F(BarTableFixture, RowValuesReadTextsThatAreNoNumberAsZero)
{
    table.showColumns(4);
    table.item(0, 0)->setText(QStringLiteral("abc"));
    table.item(0, 1)->setText(QStringLiteral("nan"));
    table.item(0, 2)->setText(QStringLiteral("-inf"));
    table.item(0, 3)->setText(QStringLiteral(" 2.5 "));
    // nan and -inf count as zero like plain text, while the surrounding spaces do not stop 2.5
    // from parsing.
    EXPECT_EQ(table.rowValues(0), QVector<double>({0.0, 0.0, 0.0, 2.5}));
}

TEST_F(BarTableFixture, DifferenceOfTheShownColumns)
{
    struct Case
    {
        int shown; // -1: showColumns never called
        QVector<double> computed;
        QVector<double> typed;
        double difference;
        const char *text;
    };
    // Expected differences fit the sum over counted columns of |computed − typed| × computed /
    // 100, with computed values scaled by 100: three shown give (10×50 + 0×30 + 10×20)/100 = 7,
    // two shown give 10×50/100 = 5, and no showColumns call counts no column.
    const Case cases[] = {
        {3, {0.5, 0.3, 0.2}, {40, 30, 30}, 7.0, "7"},
        {-1, {0.5, 0.3, 0.2}, {40, 30, 30}, 0.0, "0"},
        {2, {0.5, 0.3, 0.2}, {40, 30, 30}, 5.0, "5"},
        // Twelve ranges on ten columns: every column counts, 10 x 10 x 10 / 100.
        {12, QVector<double>(10, 0.1), QVector<double>(10, 0.0), 10.0, "10"},
    };
    for (const Case &c : cases) {
        // A fresh table per case keeps the shown-column count of one case from leaking into the
        // next.
        VBarTable fresh(nullptr, 10, 2, 120, 30, {}, {});
        if (c.shown >= 0)
            fresh.showColumns(c.shown);
        fresh.setRowData(0, c.computed, 100.0, 2);
        for (int i = 0; i < c.typed.size(); ++i)
            qobject_cast<QDoubleSpinBox *>(fresh.cellWidget(1, i))->setValue(c.typed[i]);

        QSignalSpy numbers(&fresh, QOverload<double>::of(&VBarTable::differenceRow0And1));
        QSignalSpy texts(&fresh, QOverload<QString>::of(&VBarTable::differenceRow0And1));
        QTest::keyClick(fresh.cellWidget(1, 0), Qt::Key_Return);
        ASSERT_EQ(numbers.size(), 1);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_NEAR(numbers[0][0].toDouble(), c.difference, 1e-6) << c.text;
        // The text signal carries the same number formatted with up to six significant digits.
        EXPECT_EQ(texts[0][0].toString(), QString::number(c.difference, 'g', 6)) << c.text;
    }
}

TEST_F(BarTableFixture, EditRefreshesBeforeReportingTheDifference)
{
    QStringList order;
    QVector<QDoubleSpinBox *> *carried = nullptr;
    QObject::connect(&table, QOverload<QVector<QDoubleSpinBox *> *>::of(&VBarTable::refreshData),
                     [&](QVector<QDoubleSpinBox *> *group) {
                         carried = group;
                         order << "refreshData(group)";
                     });
    QObject::connect(&table, QOverload<>::of(&VBarTable::refreshData),
                     [&] { order << "refreshData()"; });
    QObject::connect(&table, QOverload<double>::of(&VBarTable::differenceRow0And1),
                     [&](double) { order << "difference(double)"; });
    QObject::connect(&table, QOverload<QString>::of(&VBarTable::differenceRow0And1),
                     [&](QString) { order << "difference(QString)"; });

    type(0, 12);
    EXPECT_EQ(order, QStringList({"refreshData(group)", "refreshData()", "difference(double)",
                                  "difference(QString)"}));
    // The group signal passes all ten spin boxes, with the edited one already holding its new
    // value, before the plain refresh and both difference signals.
    ASSERT_NE(carried, nullptr);
    ASSERT_EQ(carried->size(), 10);
    EXPECT_EQ(carried->at(0)->value(), 12.0);
}

TEST_F(BarTableFixture, BoundBarSetMirrorsEverySpinBox)
{
    QtCharts::QBarSet set(QStringLiteral("Experiment"));
    // Twelve starting entries show that the set ends with exactly one entry per column afterwards.
    set.append({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    table.setBarSet(&set);
    // Before any showColumns the edit still rebuilds the set, from every column.
    type(1, 25);
    ASSERT_EQ(set.count(), 10);
    EXPECT_EQ(set.at(1), 25.0);
    table.showColumns(3);
    // Column 9 is hidden after showColumns(3), yet its value still reaches the set.
    type(9, 75.5);

    QVector<double> expected(10, 0.0);
    expected[1] = 25;
    expected[9] = 75.5;
    ASSERT_EQ(set.count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(set.at(i), expected[i]) << i;
}

TEST_F(BarTableFixture, DeletedOrMissingBarSetIsNoSet)
{
    QSignalSpy texts(&table, QOverload<QString>::of(&VBarTable::differenceRow0And1));
    type(0, 10);
    table.treatBarSet();

    auto *set = new QtCharts::QBarSet(QStringLiteral("Experiment"));
    table.setBarSet(set);
    delete set; // the workspace deletes its charts before their tables
    // Editing after the deletion must not touch the set. The difference signal still fires, and
    // treatBarSet emits none, so two edits give two texts.
    type(0, 20);
    table.treatBarSet();
    EXPECT_EQ(texts.size(), 2);
}

TEST(VBarTable, ReinitKeepsTheCountsWithDefaultSizes)
{
    // Built with only a parent, the table has no columns and reading a row gives an empty list.
    VBarTable table(nullptr);
    EXPECT_EQ(table.columnCount(), 0);
    EXPECT_TRUE(table.rowTexts(0).isEmpty());
    // Rebuilt tables use the default 120 width and 30 height.
    table.reinitTable(4, 2, {"a", "b"});
    EXPECT_EQ(table.columnCount(), 4);
    EXPECT_EQ(table.columnWidth(3), 120);
    EXPECT_EQ(table.rowHeight(1), 30);
    EXPECT_FALSE(table.isColumnHidden(3));
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), QStringLiteral("b"));
    EXPECT_EQ(table.findChildren<QDoubleSpinBox *>().size(), 4);

    // Rebuilding smaller leaves no stray spin boxes behind.
    table.reinitTable(2, 2, {});
    // Old spin boxes go away through deferred deletion, so posted deletes must run before the
    // children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(table.findChildren<QDoubleSpinBox *>().size(), 2);
}

TEST(VBarTable, SignalsAndSlotsKeepTheirOrder)
{
    const QStringList expected = {"refreshData(QVector<QDoubleSpinBox*>*)",
                                  "refreshData()",
                                  "differenceRow0And1(double)",
                                  "differenceRow0And1(QString)",
                                  "treatData()",
                                  "treatBarSet()"};
    // Pins the names and order of VBarTable's own signals and slots as reported by
    // ownMethodSignatures, so adding, renaming or reordering one changes this list.
    EXPECT_EQ(ownMethodSignatures(VBarTable::staticMetaObject), expected);
}
