#pragma once

#include "vcharts_export.h"
#include "vchartwidget.h"

#include <QPointF>
#include <QStringList>
#include <QVector>

namespace QtCharts {
class QSplineSeries;
class QValueAxis;
} // namespace QtCharts

// Curves of points in named groups over a value axis.
class VCHARTS_EXPORT VSplineChart : public VChartWidget
{
    Q_OBJECT

public:
    explicit VSplineChart(QWidget *page);
    ~VSplineChart() override;

    void setRangeX(double min, double max);
    void setRangeXTick(int majorIntervals, int minorIntervals);
    void connectRangeX(QDoubleSpinBox *min, QDoubleSpinBox *max);

    // A group of that name that exists already takes the points instead.
    void addNewGroup(QString name, QVector<QPointF> points);
    // Replaces the group's points; points that are not finite are kept for
    // copyData but not drawn.
    void acquireData(QString group, QVector<QPointF> points);
    // The same with x and y each scaled and rounded to the given decimals.
    void acquireData(QString group, QVector<QPointF> points, double xFactor, int xDecimals,
                     double yFactor, int yDecimals);

    QString copyData() const override;

    QtCharts::QValueAxis *valueAxisX() const;
    QPair<double, double> rangeX() const;
    QStringList groupNames() const;
    QVector<QPointF> points(QString group) const;
    // What the chart draws: the finite points, thinned to the width in pixels.
    QVector<QPointF> drawnPoints(QString group) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Group
    {
        QString name;
        QVector<QPointF> points;
        QtCharts::QSplineSeries *series;
    };

    Group *findGroup(const QString &name);
    void draw(const Group &group) const;
    void drawAll();

    QtCharts::QValueAxis *xValueAxis;
    QVector<Group> groups;
};
