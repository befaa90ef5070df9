/*
 * Implements a percentage table with two kinds of cells: row 0 holds text cells, and row 1 holds
 * one 0 to 100 spin box per column. initTable stores the counts, buildCells creates the grid, and
 * the labels and sizes are applied last. Finishing an edit in a box runs treatData, which emits
 * the boxes and a weighted difference between row 0 and the boxes. Once setBarSet is called, every
 * treatData also rebuilds the bar set from the boxes. Hiding columns through labels or showColumns
 * limits what rowTexts, spinBoxValues and treatData read.
 */
#include "vbartable.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QtCharts/QBarSet>

#include <algorithm>
#include <cmath>

namespace {

const char *const spinBoxStyle =
    "QDoubleSpinBox{background-color:white;border-radius:4px;border:1px solid gray;}"
    "QDoubleSpinBox::up-button{background:transparent;width:15px;height:15px;}"
    "QDoubleSpinBox::down-button{background:transparent;width:15px;height:15px;}";

const char *const scrollBarStyle =
    "QScrollBar{background:transparent; height: 20px;}"
    "QScrollBar::handle{background:transparent; border:1px solid transparent; "
    "border-radius:5px;}"
    "QScrollBar::handle:hover{background:lightgray;}"
    "QScrollBar::sub-line{background:transparent;}"
    "QScrollBar::add-line{background:transparent;}"
    "QScrollBar::add-page:horizontal{background:transparent;}"
    "QScrollBar::sub-page:horizontal{background:transparent;}";

// Cell texts are our own numbers; "nan" and "inf" would parse, but mean no number.
double numberOf(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Text that fails to parse, including an empty cell, also gives 0, so a missing value and a
    // real 0 look the same to callers.
    return ok && std::isfinite(value) ? value : 0.0;
}

// treatData uses this for row 0, so those texts are read at single precision and then widened back
// to double.
float singleNumberOf(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

} // namespace

VBarTable::VBarTable(QWidget *parent)
    : QTableWidget(parent)
{}

VBarTable::VBarTable(QWidget *parent, int columns, int rows, int columnWidth, int rowHeight,
                     QStringList horizontalLabels, QStringList verticalLabels)
    : QTableWidget(parent)
{
    initTable(columns, rows, columnWidth, rowHeight, horizontalLabels, verticalLabels);
}

VBarTable::VBarTable(QWidget *parent, QString name, int columns, int rows, int columnWidth,
                     int rowHeight, QStringList horizontalLabels, QStringList verticalLabels)
    : QTableWidget(parent)
    , tableName(name)
{
    initTable(columns, rows, columnWidth, rowHeight, horizontalLabels, verticalLabels);
}

VBarTable::~VBarTable() = default;

void VBarTable::initTable(int columnCount, int rowCount, int columnWidth, int rowHeight,
                          QStringList horizontalLabels, QStringList verticalLabels)
{
    columns = columnCount;
    rows = rowCount;
    buildCells();

    replaceHorizontalLabels(horizontalLabels);
    replaceVerticalLabels(verticalLabels);

    // showColumn and showRow undo any hiding left from earlier label or showColumns calls when
    // reinitTable rebuilds the table. The sizes set here override the defaults that buildCells
    // used.
    for (int c = 0; c < columns; ++c) {
        setColumnWidth(c, columnWidth);
        showColumn(c);
        spinBoxGroup[c]->setGeometry(0, 0, columnWidth, rowHeight);
    }
    for (int r = 0; r < rows; ++r) {
        setRowHeight(r, rowHeight);
        showRow(r);
    }
}

void VBarTable::buildCells()
{
    setColumnCount(columns);
    setRowCount(rows);
    setStyleSheet(QStringLiteral("background-color:white;color:black;"));

    spinBoxGroup = QVector<QDoubleSpinBox *>();
    for (int c = 0; c < columns; ++c) {
        setColumnWidth(c, 80);
        auto *box = new QDoubleSpinBox(this);
        box->setGeometry(0, 0, 30, 80);
        box->setRange(0.0, 100.0);
        box->setSuffix(QStringLiteral(" %"));
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QLatin1String(spinBoxStyle));
        // The boxes go in row 1, under the row 0 cells that treatData compares them with, so they
        // show only when the table has at least two rows.
        setCellWidget(1, c, box);
        spinBoxGroup.append(box);
        connect(box, &QDoubleSpinBox::editingFinished, this, &VBarTable::treatData);
    }

    horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section{background:QColor(210,130,150);color:black;border: 0px;}"));
    horizontalHeader()->setEnabled(false);

    setShowGrid(false);
    // Users cannot type into the cells; their text changes only through setText calls such as
    // those in setRowData.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    QPalette colours = palette();
    // All three palette groups get the same colours, so the white and light-blue alternating rows
    // stay when the window is inactive or disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::AlternateBase, QColor(233, 245, 252));
    }
    setPalette(colours);

    verticalScrollBar()->setHidden(true);
    horizontalScrollBar()->setStyleSheet(QLatin1String(scrollBarStyle));

    // Every cell gets an item, including those under the spin boxes, so item(r, c) is non-null for
    // any in-range cell.
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            auto *cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, cell);
        }
    }
}

void VBarTable::reinitTable(int columnCount, int rowCount, QStringList horizontalLabels)
{
    // Rebuilds the table with 120 by 30 cells and empties the vertical labels.
    initTable(columnCount, rowCount, 120, 30, horizontalLabels, QStringList());
}

void VBarTable::setBarSet(QtCharts::QBarSet *set)
{
    barSet = set;
    // This string-based connect picks the argument-free refreshData, so treatBarSet runs after
    // each treatData. Each further setBarSet call adds another connection.
    connect(this, SIGNAL(refreshData()), this, SLOT(treatBarSet()));
}

void VBarTable::showColumns(int n)
{
    // For example, with five columns and n = 3, columns 0 to 2 show and columns 3 and 4 hide. n is
    // also the cap treatData uses.
    for (int c = 0; c < columnCount(); ++c)
        setColumnHidden(c, c >= n);
    shownColumns = n;
}

void VBarTable::replaceHorizontalLabels(const QStringList &labels)
{
    // The old header items are taken and deleted first because setHorizontalHeaderLabels writes
    // only as many labels as it is given. Without this step, a shorter list would leave the old
    // labels on the later columns.
    for (int c = 0; c < columnCount(); ++c)
        delete takeHorizontalHeaderItem(c);
    setHorizontalHeaderLabels(labels);
}

void VBarTable::replaceVerticalLabels(const QStringList &labels)
{
    for (int r = 0; r < rowCount(); ++r)
        delete takeVerticalHeaderItem(r);
    setVerticalHeaderLabels(labels);
}

void VBarTable::setHorizontalLabels(QStringList labels)
{
    replaceHorizontalLabels(labels);
    // Passing three labels to a six-column table shows columns 0 to 2, but unlike showColumns this
    // leaves shownColumns unchanged.
    for (int c = 0; c < columns; ++c)
        setColumnHidden(c, c >= labels.size());
}

void VBarTable::setVerticalLabels(QStringList labels)
{
    replaceVerticalLabels(labels);
    for (int r = 0; r < rows; ++r)
        setRowHidden(r, r >= labels.size());
}

void VBarTable::setRowData(int row, QVector<double> values, double scale, int precision)
{
    // Only min(values.size(), columns) cells are written. For example, 0.256 with scale 100 and
    // precision 2 becomes "25.60".
    for (int i = 0; i < values.size() && i < columns; ++i) {
        if (QTableWidgetItem *cell = item(row, i))
            cell->setText(QString::number(values[i] * scale, 'f', precision));
    }
}

void VBarTable::setRowData(int row, QVector<double> values, double scale)
{
    setRowData(row, values, scale, 2);
}

QStringList VBarTable::rowTexts(int row) const
{
    QStringList texts;
    // Hidden columns are skipped, so entry i of the result is the i-th shown column, which differs
    // from column i when an earlier column is hidden.
    for (int c = 0; c < columns; ++c) {
        if (isColumnHidden(c))
            continue;
        const QTableWidgetItem *cell = item(row, c);
        texts.append(cell != nullptr ? cell->text() : QString());
    }
    return texts;
}

QVector<double> VBarTable::rowValues(int row) const
{
    QVector<double> values;
    const QStringList texts = rowTexts(row);
    for (const QString &text : texts)
        values.append(numberOf(text));
    return values;
}

QVector<double> VBarTable::spinBoxValues() const
{
    QVector<double> values;
    for (int c = 0; c < spinBoxGroup.size(); ++c) {
        if (!isColumnHidden(c))
            values.append(spinBoxGroup[c]->value());
    }
    return values;
}

QString VBarTable::name() const
{
    return tableName;
}

void VBarTable::treatData()
{
    emit refreshData(&spinBoxGroup);
    emit refreshData();

    // Capping at columns keeps the index inside spinBoxGroup, which buildCells sized to columns.
    const int k = std::min(shownColumns, columns);
    double difference = 0.0;
    for (int i = 0; i < k; ++i) {
        const QTableWidgetItem *cell = item(0, i);
        const double a = cell != nullptr ? singleNumberOf(cell->text()) : 0.0;
        const double b = spinBoxGroup[i]->value();
        // Example: row 0 reads 40 with its box at 30, which gives 40·10/100 = 4; row 0 reads 20
        // with its box at 25, which gives 20·5/100 = 1. The total is 5.
        difference += a * std::fabs(a - b) / 100.0;
    }
    emit differenceRow0And1(difference);
    emit differenceRow0And1(QString::number(difference, 'g', 6));
}

void VBarTable::treatBarSet()
{
    if (barSet.isNull())
        return;
    // Removing from the last index down keeps the remaining indices valid.
    for (int i = barSet->count() - 1; i >= 0; --i)
        barSet->remove(i);
    // Every box is appended in column order, hidden columns included, unlike spinBoxValues.
    for (const QDoubleSpinBox *box : qAsConst(spinBoxGroup))
        barSet->append(box->value());
}
