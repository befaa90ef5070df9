#include "vbarchart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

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
    // The axis drops repeated labels, which would shift every later bar; a
    // trailing blank keeps a repeated label apart without changing its look.
    QStringList distinct;
    distinct.reserve(labels.size());
    for (QString label : labels) {
        while (label.isEmpty() || distinct.contains(label))
            label.append(QLatin1Char(' '));
        distinct.append(label);
    }
    categoryAxis->setCategories(distinct);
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
