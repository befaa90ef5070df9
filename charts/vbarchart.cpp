#include "vbarchart.h"

#include "vdistinctlabels.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace {

// Category labels that reach the axis: enough for a chart 2048 pixels wide.
const int maxLabelledCategories = 1024;

} // namespace

VBarChart::VBarChart(QWidget *page)
    : VChartWidget(page, new QBarCategoryAxis)
    , series(new QBarSeries)
    , categoryAxis(static_cast<QBarCategoryAxis *>(axisX()))
{
    chart()->addSeries(series);
    series->attachAxis(categoryAxis);
    series->attachAxis(axisY());
}

VBarChart::~VBarChart() = default;

void VBarChart::setRangeX(QStringList labels)
{
    categoryLabels = labels;
    if (labels.size() <= maxLabelledCategories) {
        categoryAxis->setCategories(VDistinctLabels::of(labels));
        return;
    }
    // Qt's category axis takes time quadratic in its categories and draws none
    // narrower than two pixels: on a chart up to twice the limit wide, these could
    // never be labelled. It keeps the first ones, for its label height, and a
    // hidden value axis spreads the bars over all categories.
    categoryAxis->setCategories(VDistinctLabels::of(labels.mid(0, maxLabelledCategories)));
    if (positionAxis == nullptr) {
        positionAxis = new QValueAxis;
        positionAxis->setVisible(false);
        chart()->addAxis(positionAxis, Qt::AlignBottom);
        series->attachAxis(positionAxis);
    }
    positionAxis->setRange(-0.5, labels.size() - 0.5);
}

void VBarChart::addNewGroup(QString name, QVector<double> values)
{
    QBarSet *set = barSet(name);
    if (set == nullptr) {
        set = new QBarSet(name);
        series->append(set);
    }
    set->remove(0, set->count());
    set->append(values.toList());
}

QBarSet *VBarChart::barSet(QString group) const
{
    const QList<QBarSet *> sets = series->barSets();
    for (QBarSet *set : sets) {
        if (set->label() == group)
            return set;
    }
    return nullptr;
}

void VBarChart::clearQBarSet(QBarSet *set)
{
    if (set != nullptr)
        set->remove(0, set->count());
}

void VBarChart::acquireData(QString group, QVector<double> values, double factor, int decimals)
{
    QBarSet *set = barSet(group);
    if (set == nullptr)
        return;
    QList<qreal> shown;
    shown.reserve(values.size());
    for (const double value : values)
        shown.append(scaledRounded(value, factor, decimals));
    set->remove(0, set->count());
    set->append(shown);
}

QString VBarChart::copyData() const
{
    QStringList lines;
    const QList<QBarSet *> sets = series->barSets();
    for (const QBarSet *set : sets) {
        lines.append(set->label());
        for (int i = 0; i < set->count(); ++i)
            lines.append(numberText(set->at(i)));
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList VBarChart::categories() const
{
    return categoryLabels;
}

QStringList VBarChart::groupNames() const
{
    QStringList names;
    const QList<QBarSet *> sets = series->barSets();
    for (const QBarSet *set : sets)
        names.append(set->label());
    return names;
}

QVector<double> VBarChart::values(QString group) const
{
    const QBarSet *set = barSet(group);
    if (set == nullptr)
        return {};
    QVector<double> list;
    list.reserve(set->count());
    for (int i = 0; i < set->count(); ++i)
        list.append(set->at(i));
    return list;
}
