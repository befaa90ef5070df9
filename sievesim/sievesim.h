#ifndef SIEVESIM_H
#define SIEVESIM_H

#include "granudist.h"
#include "granudistsquaremesh.h"
#include "sievesim_export.h"
#include "sievesimsingletask.h"

#include <QPointF>
#include <QVector>

// Square-mesh sieves and Monte-Carlo sieving. Widths, sizes and wires in micrometres,
// areas in square micrometres.
class SIEVESIM_EXPORT Sievesim
{
public:
    // Requests beyond these are taken as mistakes: the call warns and returns its empty result
    // at once instead of growing its lists until the process runs out of memory.
    // Steps of one sieving run, counted after fixHitCount.
    static constexpr int maxSievingSteps = 1 << 24;
    // Holes of one generated sieve, in both forms of generateMeshUM.
    static constexpr int maxMeshHoles = 1 << 24;

    Sievesim();

    // One of the 100 values a + (b - a) k / 100, k = 1..100.
    double random_diameter(double a, double b);
    QVector<double> testValue();
    double average(QVector<double> list) const;
    double findLinearX(QPointF p1, QPointF p2, double y) const;
    QVector<QPointF> normalizeFrequencyDistribution(QVector<QPointF> curve, double lo,
                                                    double hi) const;
    QVector<QPointF> normalizeFrequencyDistribution(QVector<QPointF> curve) const;
    // A size drawn from a cumulative curve; NaN without a draw for an empty curve.
    double randDiameter(QVector<QPointF> curve);
    // No holes for a count above maxMeshHoles.
    GranudistSquareMesh generateMeshUM(double mean, double spread, double wire, int count);
    // No holes when the unit cells cannot cover the area within maxMeshHoles holes.
    GranudistSquareMesh generateMeshUM(double mean, double spread, double wire, double area);

    void setFixMode(int mode, double value);
    int fixHitCount(int hits) const;
    double pSieving(double w, double d) const;
    double pSieving(double w, double d, double t) const;
    double pSievingCount(double w, double d) const;
    double pSievingCount(double p) const;
    double efficiencySieving(double a, double b, double c) const;
    double efficiencySievingDynamic(double a, double b, double c) const;
    double timeCostT2(double a, double b, double c, double d) const;

    // Every sieving run, also each of a stack, gives an empty task when fixHitCount(hits)
    // exceeds maxSievingSteps. The class form splits the classes of each hit over
    // GranudistParallel's threads, with the same draws and results as one loop over them.
    SievesimSingleTask sievingSingleUM(GranudistSquareMesh mesh, QVector<QPointF> distribution,
                                       int hits, double dt);
    SievesimSingleTask sievingSingleUM(GranudistSquareMesh mesh, QVector<QPointF> distribution,
                                       int hits);
    QVector<SievesimSingleTask> sievingMultiUM(QVector<GranudistSquareMesh> meshes,
                                               QVector<QPointF> distribution, int hits, double dt);
    QVector<SievesimSingleTask> sievingMultiUM(QVector<GranudistSquareMesh> meshes,
                                               QVector<QPointF> distribution, int hits);
    SievesimSingleTask sievingSingleUM(GranudistSquareMesh mesh, QVector<double> particles,
                                       int hits, double dt);
    SievesimSingleTask sievingSingleUM(GranudistSquareMesh mesh, QVector<double> particles,
                                       int hits);
    QVector<SievesimSingleTask> sievingMultiUM(QVector<GranudistSquareMesh> meshes,
                                               QVector<double> particles, int hits, double dt);
    QVector<SievesimSingleTask> sievingMultiUM(QVector<GranudistSquareMesh> meshes,
                                               QVector<double> particles, int hits);

private:
    // Lets the tests reach the draw counter without widening the interface.
    friend class SievesimSeam;

    static SievesimSingleTask tooManySteps(int steps);
    static GranudistSquareMesh uncoveredArea(double area);
    double particleVolume(double size) const;
    double volumeOf(const QVector<double> &sizes) const;

    // Not used by the simulator itself: temporary calculators draw the hole widths.
    Granudist granudist;
    // Draws made so far; enters the seed of the next draw.
    int randomCount = 0;
    // The pi of particle volumes.
    double pi = 3.1415926;
    int fixMode = 0;
    double fixValue = 1.0;
    // Hole encounters per size class and step.
    int trialCount = 50;
};

#endif
