#pragma once

#include "vcharts_export.h"
#include "vchartwidget.h"

#include <QStringList>
#include <QVector>

namespace QtCharts {
class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QValueAxis;
} // namespace QtCharts

// Bars in named groups over text categories.
class VCHARTS_EXPORT VBarChart : public VChartWidget
{
    Q_OBJECT

public:
    explicit VBarChart(QWidget *page);
    ~VBarChart() override;

    // One label under each bar position.
    void setRangeX(QStringList categories);
    // A group of that name that exists already takes the values instead.
    void addNewGroup(QString name, QVector<double> values);

    // The chart keeps the set; changes to its values are shown at once. Null for
    // a group that does not exist.
    QtCharts::QBarSet *barSet(QString group) const;
    // Empties the set; a null set is ignored.
    void clearQBarSet(QtCharts::QBarSet *set);
    // Replaces the group's values by value x factor rounded to the decimals.
    void acquireData(QString group, QVector<double> values, double factor, int decimals);

    QString copyData() const override;

    QStringList categories() const;
    QStringList groupNames() const;
    QVector<double> values(QString group) const;

private:
    QtCharts::QBarSeries *series;
    QtCharts::QBarCategoryAxis *categoryAxis;
    // Hidden; holds the bar positions when there are too many categories to label.
    QtCharts::QValueAxis *positionAxis = nullptr;
    QStringList categoryLabels;
};
