/*
 * Base widget for the charts: it owns a chart view sized to the whole widget, the chart the view
 * shows, an x axis chosen by the subclass and a value axis on the left. Range and tick setters go
 * through setValueRange and setValueTicks, which drop invalid input before touching the axis.
 * bindRange and bindCheck apply a form control's current state at once and then on every change,
 * with the chart as connection context. scaledRounded and numberText are helpers for subclasses
 * taking in data and writing copyData.
 */
#include "vchartwidget.h"

#include "vchartimagewriter.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

VChartWidget::VChartWidget(QWidget *page, QAbstractAxis *axisX)
    : QWidget(page)
    , view(new QChartView(this))
    , chartItem(new QChart)
    , xAxis(axisX)
    , yAxis(new QValueAxis)
{
    // The view starts with a chart of its own and does not free it when given ours.
    QChart *placeholder = view->chart();
    // The placeholder pointer must be read before setChart replaces it; deleting it afterwards
    // keeps it from leaking.
    view->setChart(chartItem);
    delete placeholder;
    view->setRenderHint(QPainter::Antialiasing);
    // The view is a plain child without a layout, so its geometry is set here and again on every
    // resize.
    view->setGeometry(rect());
    chartItem->addAxis(xAxis, Qt::AlignBottom);
    chartItem->addAxis(yAxis, Qt::AlignLeft);
    chartItem->legend()->setAlignment(Qt::AlignTop);
    // %g avoids fixed decimals, so labels like 30000 or 1e-07 show compactly.
    yAxis->setLabelFormat(QStringLiteral("%g"));
}

VChartWidget::~VChartWidget() = default;

void VChartWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    view->setGeometry(rect());
}

void VChartWidget::setTitle(QString text)
{
    title = text;
    chartItem->setTitle(text);
}

QString VChartWidget::name() const
{
    return title;
}

void VChartWidget::setRangeY(double min, double max)
{
    setValueRange(yAxis, min, max);
}

void VChartWidget::setRangeYTick(int majorIntervals, int minorIntervals)
{
    setValueTicks(yAxis, majorIntervals, minorIntervals);
}

void VChartWidget::setRangeXTitle(QString text)
{
    xAxis->setTitleText(text);
}

void VChartWidget::setRangeYTitle(QString text)
{
    yAxis->setTitleText(text);
}

void VChartWidget::connectRangeY(QDoubleSpinBox *min, QDoubleSpinBox *max)
{
    bindRange(min, max, [this](double low, double high) { setRangeY(low, high); });
}

void VChartWidget::connectAxisShow(QCheckBox *x, QCheckBox *y)
{
    bindCheck(x, [this](bool shown) { xAxis->setVisible(shown); });
    bindCheck(y, [this](bool shown) { yAxis->setVisible(shown); });
}

void VChartWidget::connectAxisTitleShow(QCheckBox *x, QCheckBox *y)
{
    bindCheck(x, [this](bool shown) { xAxis->setTitleVisible(shown); });
    bindCheck(y, [this](bool shown) { yAxis->setTitleVisible(shown); });
}

void VChartWidget::connectChartLegendShow(QCheckBox *legend)
{
    bindCheck(legend, [this](bool shown) { chartItem->legend()->setVisible(shown); });
}

bool VChartWidget::saveImage(QString folder, QString name, QString format, int quality)
{
    return VChartImageWriter::save(this, folder, name, format, quality);
}

QChart *VChartWidget::chart() const
{
    return chartItem;
}

QAbstractAxis *VChartWidget::axisX() const
{
    return xAxis;
}

QValueAxis *VChartWidget::axisY() const
{
    return yAxis;
}

QPair<double, double> VChartWidget::rangeY() const
{
    return {yAxis->min(), yAxis->max()};
}

void VChartWidget::setValueRange(QValueAxis *axis, double min, double max)
{
    // NaN fails every comparison, so !(min < max) also rejects NaN; equal or reversed bounds are
    // ignored too.
    if (!std::isfinite(min) || !std::isfinite(max) || !(min < max))
        return;
    axis->setRange(min, max);
}

void VChartWidget::setValueTicks(QValueAxis *axis, int majorIntervals, int minorIntervals)
{
    if (majorIntervals < 1 || minorIntervals < 1)
        return;
    // N intervals need N + 1 marks and N - 1 inner marks: 5 and 5 give 6 ticks and 4 minor ticks.
    axis->setTickCount(majorIntervals + 1);
    axis->setMinorTickCount(minorIntervals - 1);
}

void VChartWidget::bindRange(QDoubleSpinBox *min, QDoubleSpinBox *max,
                             std::function<void(double, double)> apply)
{
    if (min == nullptr || max == nullptr)
        return;
    // The boxes may be deleted before the chart; a guarded pointer reads as null then.
    const QPointer<QDoubleSpinBox> low(min);
    const QPointer<QDoubleSpinBox> high(max);
    // Captured by value, so the lambda outlives this call; both boxes must still exist before it
    // applies anything.
    auto follow = [low, high, apply]() {
        if (low && high)
            apply(low->value(), high->value());
    };
    follow();
    connect(min, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, follow);
    connect(max, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, follow);
}

void VChartWidget::bindCheck(QCheckBox *box, std::function<void(bool)> apply)
{
    if (box == nullptr)
        return;
    apply(box->isChecked());
    // toggled also fires for setChecked from code, not only for clicks.
    connect(box, &QCheckBox::toggled, this, apply);
}

double VChartWidget::scaledRounded(double value, double factor, int decimals)
{
    const double scaled = value * factor;
    // decimals is clamped to 0..15; for 2, unit is 100.
    const double unit = std::pow(10.0, std::clamp(decimals, 0, 15));
    const double shifted = scaled * unit;
    // From 2^52 on every double is whole: nothing is left to round.
    if (!(std::fabs(shifted) < 4503599627370496.0))
        return scaled;
    return std::round(shifted) / unit;
}

QString VChartWidget::numberText(double value)
{
    // Six significant digits: 12.3456789 gives "12.3457" and 1e-7 gives "1e-07".
    return QString::number(value, 'g', 6);
}
