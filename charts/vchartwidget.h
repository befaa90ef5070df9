#pragma once

#include "vcharts_export.h"

#include <QPair>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QDoubleSpinBox;

namespace QtCharts {
class QAbstractAxis;
class QChart;
class QChartView;
class QValueAxis;
} // namespace QtCharts

// What the bar and the curve chart share: a chart view that fills the widget, a
// value axis on the left, titles, bindings to form controls, data copy and
// picture export.
class VCHARTS_EXPORT VChartWidget : public QWidget
{
    Q_OBJECT

public:
    ~VChartWidget() override;

    void setTitle(QString title);
    QString name() const;

    // A range whose minimum is not below its maximum is ignored.
    void setRangeY(double min, double max);
    // Major intervals along the axis and minor intervals within each of them.
    void setRangeYTick(int majorIntervals, int minorIntervals);
    void setRangeXTitle(QString title);
    void setRangeYTitle(QString title);

    // Each binding applies the controls' current state at once, then follows it.
    void connectRangeY(QDoubleSpinBox *min, QDoubleSpinBox *max);
    void connectAxisShow(QCheckBox *x, QCheckBox *y);
    void connectAxisTitleShow(QCheckBox *x, QCheckBox *y);
    void connectChartLegendShow(QCheckBox *legend);

    // Per group, in creation order: the group name, then one line per value or
    // point; numbers as 'g' with 6 digits; no line break at the end.
    virtual QString copyData() const = 0;
    bool saveImage(QString folder, QString name, QString format, int quality);

    QtCharts::QChart *chart() const;
    QtCharts::QAbstractAxis *axisX() const;
    QtCharts::QValueAxis *axisY() const;
    QPair<double, double> rangeY() const;

protected:
    VChartWidget(QWidget *page, QtCharts::QAbstractAxis *axisX);

    void resizeEvent(QResizeEvent *event) override;

    static void setValueRange(QtCharts::QValueAxis *axis, double min, double max);
    static void setValueTicks(QtCharts::QValueAxis *axis, int majorIntervals, int minorIntervals);
    void bindRange(QDoubleSpinBox *min, QDoubleSpinBox *max,
                   std::function<void(double, double)> apply);
    // value x factor, rounded to the given decimals (0 to 15)
    static double scaledRounded(double value, double factor, int decimals);
    static QString numberText(double value);

private:
    void bindCheck(QCheckBox *box, std::function<void(bool)> apply);

    QtCharts::QChartView *view;
    QtCharts::QChart *chartItem;
    QtCharts::QAbstractAxis *xAxis;
    QtCharts::QValueAxis *yAxis;
    QString title;
};
