/*
 * Draws named curves, each group keeping its raw points and its own QSplineSeries attached to the
 * shared x value axis and the base class's y axis. Points enter through addNewGroup or acquireData
 * and are stored unchanged; draw then drops points that are not finite, thins the rest to the
 * current x range and widget width, and replaces the series in one call. Changes of the x range
 * and of the width redraw every group, so what is drawn follows the view while copyData and points
 * keep returning the stored values.
 */
#include "vsplinechart.h"

#include "vcurvethinner.h"

#include <QtCharts/QChart>
#include <QtCharts/QSplineSeries>
#include <QtCharts/QValueAxis>

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

VSplineChart::VSplineChart(QWidget *page)
    : VChartWidget(page, new QValueAxis)
    , xValueAxis(static_cast<QValueAxis *>(axisX()))
{
    xValueAxis->setLabelFormat(QStringLiteral("%g"));
    // The thinned points depend on the axis min and max, so every range change, from any source,
    // redraws all groups.
    connect(xValueAxis, &QValueAxis::rangeChanged, this, &VSplineChart::drawAll);
}

VSplineChart::~VSplineChart() = default;

void VSplineChart::setRangeX(double min, double max)
{
    setValueRange(xValueAxis, min, max);
}

void VSplineChart::setRangeXTick(int majorIntervals, int minorIntervals)
{
    setValueTicks(xValueAxis, majorIntervals, minorIntervals);
}

void VSplineChart::connectRangeX(QDoubleSpinBox *min, QDoubleSpinBox *max)
{
    bindRange(min, max, [this](double low, double high) { setRangeX(low, high); });
}

void VSplineChart::addNewGroup(QString name, QVector<QPointF> points)
{
    // A name that is already taken gets no second series; its points are just replaced.
    if (findGroup(name) == nullptr) {
        auto *series = new QSplineSeries;
        series->setName(name);
        chart()->addSeries(series);
        series->attachAxis(xValueAxis);
        series->attachAxis(axisY());
        groups.append({name, {}, series});
    }
    acquireData(name, points);
}

void VSplineChart::acquireData(QString name, QVector<QPointF> points)
{
    Group *group = findGroup(name);
    // Unknown names are ignored, so this overload never creates a group.
    if (group == nullptr)
        return;
    group->points = points;
    draw(*group);
}

void VSplineChart::draw(const Group &group) const
{
    QVector<QPointF> finite;
    finite.reserve(group.points.size());
    for (const QPointF &point : group.points) {
        if (std::isfinite(point.x()) && std::isfinite(point.y()))
            finite.append(point);
    }
    // A curve of many thousand points is thinned to what the pixels can show,
    // and handed over in one replace: appending point by point redraws each time.
    group.series->replace(
        VCurveThinner::thin(finite, xValueAxis->min(), xValueAxis->max(), std::max(1, width())));
}

void VSplineChart::drawAll()
{
    for (const Group &group : qAsConst(groups))
        draw(group);
}

void VSplineChart::resizeEvent(QResizeEvent *event)
{
    VChartWidget::resizeEvent(event);
    // Only the width enters the thinning, so a change of height alone redraws nothing.
    if (event->size().width() != event->oldSize().width())
        drawAll();
}

void VSplineChart::acquireData(QString name, QVector<QPointF> points, double xFactor, int xDecimals,
                               double yFactor, int yDecimals)
{
    // Converted on the local copy before storing, so copyData and points return the converted
    // values.
    for (QPointF &point : points) {
        point.setX(scaledRounded(point.x(), xFactor, xDecimals));
        point.setY(scaledRounded(point.y(), yFactor, yDecimals));
    }
    acquireData(name, points);
}

QString VSplineChart::copyData() const
{
    QStringList lines;
    // Groups in order of creation: the name on its own line, then one tab-separated x y line per
    // stored point.
    for (const Group &group : groups) {
        lines.append(group.name);
        for (const QPointF &point : group.points)
            lines.append(numberText(point.x()) + QLatin1Char('\t') + numberText(point.y()));
    }
    return lines.join(QLatin1Char('\n'));
}

QValueAxis *VSplineChart::valueAxisX() const
{
    return xValueAxis;
}

QPair<double, double> VSplineChart::rangeX() const
{
    return {xValueAxis->min(), xValueAxis->max()};
}

QStringList VSplineChart::groupNames() const
{
    QStringList names;
    for (const Group &group : groups)
        names.append(group.name);
    return names;
}

QVector<QPointF> VSplineChart::points(QString name) const
{
    for (const Group &group : groups) {
        if (group.name == name)
            return group.points;
    }
    return {};
}

QVector<QPointF> VSplineChart::drawnPoints(QString name) const
{
    for (const Group &group : groups) {
        if (group.name == name)
            return group.series->pointsVector();
    }
    return {};
}

VSplineChart::Group *VSplineChart::findGroup(const QString &name)
{
    // The pointer refers into groups and stays good only until groups next grows.
    for (Group &group : groups) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}
