// Shows the three chart widgets filled as a PSD run fills them, for a look at
// them on a real display. Not part of the test run; built on request:
//   cmake --build <build> --target charts_gallery
// An argument closes the window after that many milliseconds.

#include "granudist.h"
#include "vbarchart.h"
#include "vparticle2dchart.h"
#include "vpeakdistribution.h"
#include "vsplinechart.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);

    // One peak holds the whole distribution, its value in metres like the ranges below: 1e-4 m is
    // 100 um.
    VPeak peak;
    peak.fraction = 1.0;
    peak.mode = 0;
    peak.value = 1e-4;
    peak.shape = 5.0;
    VPeakDistribution peaks;
    peaks.append(peak);
    Granudist distribution;
    distribution.acquire(peaks);
    distribution.run();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Sizoria charts"));
    // The fixed size holds two 600-wide charts side by side with a 10 pixel gap, and the 500-high
    // particle panel below them at 410.
    window.setFixedSize(1220, 920);

    // Six ranges in metres. Each label gives them in micrometres, so {0, 25e-6} becomes "0-25".
    const QVector<QPointF> ranges = {{0, 25e-6},      {25e-6, 50e-6},   {50e-6, 75e-6},
                                     {75e-6, 100e-6}, {100e-6, 150e-6}, {150e-6, 200e-6}};
    QStringList labels;
    QVector<double> fractions;
    for (const QPointF &range : ranges) {
        labels << QString::number(range.x() * 1e6, 'g', 6) + QLatin1Char('-')
                      + QString::number(range.y() * 1e6, 'g', 6);
        fractions << distribution.ab_F(range);
    }
    auto *bars = new VBarChart(&window);
    bars->setGeometry(0, 0, 600, 400);
    bars->setTitle(QStringLiteral("PSD Sieving"));
    bars->setRangeY(0, 100);
    bars->setRangeYTick(5, 2);
    bars->setRangeXTitle(QStringLiteral("diameter (um)"));
    bars->setRangeYTitle(QStringLiteral("fraction %"));
    bars->addNewGroup(QStringLiteral("Simulation"), {});
    bars->addNewGroup(QStringLiteral("Experiment"), {});
    bars->setRangeX(labels);
    // The simulation's fractions go in with 100.0 and the experiment's hand-set values with 1.0,
    // both against the 0 to 100 axis titled fraction %.
    bars->acquireData(QStringLiteral("Simulation"), fractions, 100.0, 2);
    bars->acquireData(QStringLiteral("Experiment"), {0.4, 5.1, 21.0, 33.5, 37.0, 2.1}, 1.0, 2);

    // The curve's diameters go from metres to micrometres to match the 0 to 500 axis.
    QVector<QPointF> frequency = distribution.x_f();
    for (QPointF &point : frequency)
        point.setX(point.x() * 1e6);
    auto *curve = new VSplineChart(&window);
    curve->setGeometry(610, 0, 600, 400);
    curve->setTitle(QStringLiteral("PSD Frequency"));
    curve->setRangeX(0, 500);
    curve->setRangeXTick(5, 5);
    curve->setRangeY(0, 30000);
    curve->setRangeYTick(6, 2);
    curve->setRangeXTitle(QStringLiteral("diameter (um)"));
    curve->setRangeYTitle(QStringLiteral("frequency"));
    curve->addNewGroup(QStringLiteral("Frequency"), frequency);

    auto *particles = new VParticle2DChart(&window);
    particles->setGeometry(0, 410, 500, 500);
    particles->setRatio(5.0);
    particles->setTitle(QStringLiteral("Full Range Scale"));
    particles->setRealRecShapeUM(2500, 2500);
    particles->setSeed(1);
    // The particles come from the same peaks, over diameters of 0 to 100 um.
    particles->fullFillSquareSEM(peaks, QPointF(0.0, 100e-6));
    particles->showRule(true, 500);

    window.show();
    // An argument that is not a number reads as 0, so the window closes as soon as the event loop
    // starts.
    if (argc > 1)
        QTimer::singleShot(QString::fromLocal8Bit(argv[1]).toInt(), &application,
                           &QApplication::quit);
    return application.exec();
}
