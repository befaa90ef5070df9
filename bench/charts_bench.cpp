/*
 * Times two chart widgets drawn offscreen into a QImage: a spline chart whose 20000-point curve is
 * replaced every round, and a particle picture filled from a one-peak distribution. Each widget is
 * sized and given its ranges before the loop. Only the data update and the render are timed.
 */
#include "granudist.h"
#include "vparticle2dchart.h"
#include "vpeakdistribution.h"
#include "vsplinechart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

QVector<QPointF> curve(int count, double phase)
{
    QVector<QPointF> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double x = i * 0.05;
        // y swings between 1000 and 29000 and x runs up to 999.95, both inside the ranges the
        // chart is given.
        points.append(QPointF(x, 15000.0 + 14000.0 * std::sin(x / 40.0 + phase)));
    }
    return points;
}

// Replaces a 20 000-point curve and draws the chart, as one PSD run does per curve.
void BM_SplineReplaceAndRedraw(benchmark::State &state)
{
    VSplineChart chart(nullptr);
    chart.resize(600, 400);
    chart.setRangeX(0, 1000);
    chart.setRangeY(0, 30000);
    chart.addNewGroup(QStringLiteral("Frequency"), {});
    const QVector<QPointF> curves[2] = {curve(20000, 0.0), curve(20000, 1.0)};
    QImage canvas(chart.size(), QImage::Format_RGB32);
    // Alternates between the two curves, so every acquire replaces the data with different points.
    int turn = 0;
    for (auto _ : state) {
        chart.acquireData(QStringLiteral("Frequency"), curves[turn]);
        turn = 1 - turn;
        // The painter ends at the close of each round, before the next acquireData.
        QPainter painter(&canvas);
        chart.render(&painter);
    }
    state.counters["points"] = 20000;
}
BENCHMARK(BM_SplineReplaceAndRedraw)->Unit(benchmark::kMillisecond);

VPeakDistribution rosinRammler(double size, double shape)
{
    // A single peak of kind 0 that holds the whole fraction, with the given size and shape.
    VPeak peak;
    peak.fraction = 1.0;
    peak.mode = 0;
    peak.value = size;
    peak.shape = shape;
    VPeakDistribution peaks;
    peaks.append(peak);
    return peaks;
}

// The workspace's picture: 2500 um square at 5 um per pixel, sizes 0 to range.
void BM_ParticlePicture(benchmark::State &state)
{
    VParticle2DChart chart(nullptr);
    chart.resize(500, 500);
    chart.setRatio(5.0);
    chart.setRealRecShapeUM(2500, 2500);
    chart.setSeed(1);
    const VPeakDistribution peaks = rosinRammler(1e-4, 5.0);
    // The arguments are in micrometres: {5, 8} gives 5e-6 to 8e-6.
    const QPointF sizes(state.range(0) * 1e-6, state.range(1) * 1e-6);
    QImage canvas(chart.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        chart.fullFillSquareSEM(peaks, sizes);
        chart.showRule(true, 500);
        QPainter painter(&canvas);
        chart.render(&painter);
    }
    // Both counters come from the last round.
    state.counters["particles"] = chart.particles().size();
    state.counters["area_fraction"] = chart.areaFraction();
}
BENCHMARK(BM_ParticlePicture)
    ->Args({0, 100})
    ->Args({0, 500})
    ->Args({5, 8})
    ->Unit(benchmark::kMillisecond);

} // namespace
