/*
 * Implements the simulator: generating sieves, the single-precision passage and efficiency
 * formulas, and the two kinds of sieving run. Every random choice goes through sievedraw with the
 * object's randomCount, so each draw or counter advance shifts every later result. generateMeshUM
 * takes one width per hole from HoleDrawer. The class run gives the remaining and passed classes
 * to ClassHits together with a HolePassage, and the particle run sends its smallest particles to
 * successive holes. Stacked runs go through sieveThroughStack, which feeds each sieve what passed
 * the one above it.
 */
#include "sievesim.h"

#include "classhits.h"
#include "curvelevels.h"
#include "holepassage.h"
#include "holesizecurve.h"
#include "passprobability.h"
#include "sievedraw.h"
#include "singleprecision.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Truncation toward zero that saturates at the int range; NaN gives 0.
int truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // For example, 3.9e9 gives INT_MAX and -2.7 gives -2.
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

// Ascending, with NaN sizes last so that the order stays a strict weak ordering.
bool sizeBefore(double a, double b)
{
    // With a = 1 and b = NaN this gives true, with a = NaN and b = 1 it gives false, and two NaNs
    // compare as equivalent.
    return a < b || (!std::isnan(a) && std::isnan(b));
}

double drawSize(CurveLevels &levels, int &randomCount)
{
    // An empty curve returns NaN before any draw, so randomCount is left unchanged.
    if (levels.isEmpty())
        return notANumber;
    // The draw advances randomCount and gives a step from 1 to 100; CurveLevels works out the size
    // for that step once and keeps it.
    return levels.sizeOfStep(sievedraw::draw(randomCount));
}

// Each sieve of a stack takes what passed the one above it.
template <typename Feed, typename SieveOne>
QVector<SievesimSingleTask> sieveThroughStack(const QVector<GranudistSquareMesh> &meshes, Feed feed,
                                              Feed SievesimSingleTask::*passedPart,
                                              SieveOne sieveOne)
{
    // An empty stack gives no tasks. feed is a by-value copy, so replacing it after each sieve
    // leaves the caller's list unchanged.
    QVector<SievesimSingleTask> tasks;
    for (const GranudistSquareMesh &mesh : meshes) {
        tasks.append(sieveOne(mesh, feed));
        feed = tasks.last().*passedPart;
    }
    return tasks;
}

// Widths come from the hole curve; without spread there is no normal peak to draw from, and
// every hole is the mean, still with one draw each.
class HoleDrawer
{
public:
    HoleDrawer(double mean, double spread, double wire)
        : mean(mean)
        , wire(wire)
        , exact(spread <= 0)
        , levels(exact ? QVector<QPointF>() : HoleSizeCurve::numberCurveUM(mean, spread))
    {}

    // Every drawn width is the mean or one of the 100 level sizes, so no unit cell is larger.
    // NaN cells cover nothing and are passed over.
    double largestCellUM()
    {
        GranudistSquareMeshHole hole;
        hole.wire = wire;
        hole.size = mean;
        if (exact)
            return hole.areaUnitUM();
        double largest = 0.0;
        // The sizes are cached, so this loop makes no draws. When a NaN area is the second
        // argument, std::max keeps largest, so if every size is NaN the result stays 0.
        for (int step = 1; step <= sievedraw::levelCount && !levels.isEmpty(); ++step) {
            hole.size = levels.sizeOfStep(step);
            largest = std::max(largest, hole.areaUnitUM());
        }
        return largest;
    }

    GranudistSquareMeshHole draw(int index, int &randomCount)
    {
        GranudistSquareMeshHole hole;
        hole.nominal = mean;
        hole.wire = wire;
        hole.index = index;
        if (exact) {
            // An exact hole still uses one counter step, just as a drawn hole does.
            sievedraw::advance(randomCount);
            hole.size = mean;
        } else {
            hole.size = drawSize(levels, randomCount);
        }
        return hole;
    }

private:
    double mean;
    double wire;
    bool exact;
    CurveLevels levels;
};

} // namespace

Sievesim::Sievesim() = default;

double Sievesim::random_diameter(double a, double b)
{
    // For example, a = 0, b = 2 and level 37 give 0.74.
    return sievedraw::scale(a, b, sievedraw::draw(randomCount));
}

QVector<double> Sievesim::testValue()
{
    QVector<double> values;
    values.reserve(200);
    // Each call makes 200 draws and advances randomCount by 200.
    for (int i = 0; i < 200; ++i)
        values.append(random_diameter(0.0, 1.0));
    return values;
}

double Sievesim::average(QVector<double> list) const
{
    double sum = 0.0;
    for (double value : list)
        sum += value;
    // An empty list gives 0 / 0, which is NaN.
    return sum / list.size();
}

double Sievesim::findLinearX(QPointF p1, QPointF p2, double y) const
{
    // When y is at or below p1.y, or p2.y is negative, this returns p1.x instead of interpolating.
    return guardedLinearX(p1, p2, y);
}

QVector<QPointF> Sievesim::normalizeFrequencyDistribution(QVector<QPointF> curve, double lo,
                                                          double hi) const
{
    float sum = 0.0f;
    // Each width is multiplied by the value at the right end of its step. For example, points
    // (0,0), (1,2), (3,1) sum to 1·2 + 2·1 = 4, and the factor 0.25 turns the values into 0, 0.5
    // and 0.25. With fewer than two points the sum stays 0.
    for (int i = 1; i < curve.size(); ++i) {
        const float step =
            static_cast<float>(curve.at(i).x()) - static_cast<float>(curve.at(i - 1).x());
        sum = sum + step * static_cast<float>(curve.at(i).y());
    }
    const float factor = static_cast<float>(hi - lo) / sum;
    for (QPointF &point : curve)
        point.setY(static_cast<float>(point.y()) * factor);
    return curve;
}

QVector<QPointF> Sievesim::normalizeFrequencyDistribution(QVector<QPointF> curve) const
{
    return normalizeFrequencyDistribution(curve, 0.0, 1.0);
}

double Sievesim::randDiameter(QVector<QPointF> curve)
{
    // A new CurveLevels is built on each call, so no level sizes carry over between calls.
    CurveLevels levels(curve);
    return drawSize(levels, randomCount);
}

GranudistSquareMesh Sievesim::generateMeshUM(double mean, double spread, double wire, int count)
{
    GranudistSquareMesh sieve;
    if (count < 1)
        return sieve;
    if (count > maxMeshHoles) {
        qWarning("Sievesim: a sieve of %d holes exceeds the limit of %d holes", count,
                 maxMeshHoles);
        return sieve;
    }
    HoleDrawer drawer(mean, spread, wire);
    // Holes are numbered by their position, and each one takes a width from the drawer.
    for (int i = 0; i < count; ++i)
        sieve.holes.append(drawer.draw(i, randomCount));
    return sieve;
}

GranudistSquareMesh Sievesim::generateMeshUM(double mean, double spread, double wire, double area)
{
    GranudistSquareMesh sieve;
    // An infinite, NaN, zero or negative area gives an empty sieve without any draw.
    if (!std::isfinite(area) || !(area > 0))
        return sieve;
    HoleDrawer drawer(mean, spread, wire);
    // Refused before any draw when even the largest cells would need too many holes.
    if (!(area <= maxMeshHoles * drawer.largestCellUM()))
        return uncoveredArea(area);
    // covered is a single-precision running sum that is compared with the double area.
    float covered = 0.0f;
    while (area > covered) {
        // Smaller cells, or a single-precision sum that stops growing, can still need more.
        if (sieve.holes.size() == maxMeshHoles)
            return uncoveredArea(area);
        const GranudistSquareMeshHole hole = drawer.draw(sieve.holes.size(), randomCount);
        sieve.holes.append(hole);
        covered = static_cast<float>(covered + hole.areaUnitUM());
    }
    return sieve;
}

void Sievesim::setFixMode(int mode, double value)
{
    fixMode = mode;
    fixValue = value;
}

int Sievesim::fixHitCount(int hits) const
{
    // Mode 0 scales hits by value, mode 1 raises hits to that power, and any other mode keeps hits
    // as given. For example, 50 hits with value 1.5 give 75 or 353. The defaults, mode 0 with
    // value 1.0, keep hits unchanged.
    if (fixMode == 0)
        return truncateToInt(hits * fixValue);
    if (fixMode == 1)
        return truncateToInt(singleprecision::power(hits, fixValue));
    return hits;
}

double Sievesim::pSieving(double w, double d) const
{
    if (d > w)
        return 0.0;
    // For example, w = 100 and d = 20 give 0.8² = 0.64.
    return singleprecision::square(1.0 - d / w);
}

double Sievesim::pSieving(double w, double d, double t) const
{
    // For example, w = 100, d = 20 and t = 25 give 6400 / 15625 = 0.4096.
    return passprobability::throughHole(w, d, passprobability::spanSquare(w, t));
}

double Sievesim::pSievingCount(double w, double d) const
{
    return pSievingCount(pSieving(w, d));
}

double Sievesim::pSievingCount(double p) const
{
    // p = 0 gives infinity.
    return 1.0 / p;
}

double Sievesim::efficiencySieving(double a, double b, double c) const
{
    return a / (b * c);
}

double Sievesim::efficiencySievingDynamic(double a, double b, double c) const
{
    // a^b is rounded to single precision before it enters u / (u + c).
    const float u = singleprecision::power(a, b);
    return u / (u + c);
}

double Sievesim::timeCostT2(double a, double b, double c, double d) const
{
    // The result is a · q^(-d), with q = (1 - b)c / ((1 - c)b).
    const double q = ((1 - b) * c) / ((1 - c) * b);
    return a * singleprecision::power(q, -d);
}

SievesimSingleTask Sievesim::sievingSingleUM(GranudistSquareMesh mesh,
                                             QVector<QPointF> distribution, int hits, double dt)
{
    const int steps = fixHitCount(hits);
    // The limit applies to the adjusted count, so a fix mode can push an allowed number of hits
    // past it.
    if (steps > maxSievingSteps)
        return tooManySteps(steps);

    SievesimSingleTask task;
    task.timeStep = dt;
    task.remaining = distribution;
    task.passed.reserve(distribution.size());
    // passed keeps one entry per class, with the same sizes and zero amounts.
    for (const QPointF &point : distribution)
        task.passed.append(QPointF(point.x(), 0.0));

    // Below one step, the task returns the input untouched and holds no fractions.
    if (steps < 1)
        return task;

    HolePassage passage(mesh);
    const int classes = distribution.size();
    // Each class is tested once before any hit; hole widths do not change during the run.
    QVector<bool> closed(classes);
    for (int i = 0; i < classes; ++i)
        closed[i] = passage.closedFor(distribution.at(i).x());

    // A hit may close on a worker thread, where a failed allocation could not reach the caller.
    task.retainedFractions.reserve(steps);
    task.passedFractions.reserve(steps);
    ClassHits classHits(passage,
                        {task.remaining.data(), task.passed.data(), &closed, classes, trialCount});
    classHits.run(steps, passage, randomCount, [&task](double retainedSum, double passedSum) {
        // Each step records the two sums as shares of their total. For example, 3 retained and 1
        // passed give 0.75 and 0.25; two zero sums give NaN.
        task.retainedFractions.append(retainedSum / (retainedSum + passedSum));
        task.passedFractions.append(passedSum / (retainedSum + passedSum));
        task.time += task.timeStep;
        ++task.stepCount;
    });
    return task;
}

SievesimSingleTask Sievesim::sievingSingleUM(GranudistSquareMesh mesh,
                                             QVector<QPointF> distribution, int hits)
{
    return sievingSingleUM(mesh, distribution, hits, 1.0);
}

QVector<SievesimSingleTask> Sievesim::sievingMultiUM(QVector<GranudistSquareMesh> meshes,
                                                     QVector<QPointF> distribution, int hits,
                                                     double dt)
{
    // Each sieve receives the passed classes of the one above it, with the same hits and dt.
    return sieveThroughStack(meshes, distribution, &SievesimSingleTask::passed,
                             [&](const GranudistSquareMesh &mesh, const QVector<QPointF> &feed) {
                                 return sievingSingleUM(mesh, feed, hits, dt);
                             });
}

QVector<SievesimSingleTask> Sievesim::sievingMultiUM(QVector<GranudistSquareMesh> meshes,
                                                     QVector<QPointF> distribution, int hits)
{
    return sievingMultiUM(meshes, distribution, hits, 1.0);
}

SievesimSingleTask Sievesim::sievingSingleUM(GranudistSquareMesh mesh, QVector<double> particles,
                                             int hits, double dt)
{
    const int steps = fixHitCount(hits);
    if (steps > maxSievingSteps)
        return tooManySteps(steps);

    const int total = particles.size();
    const int holes = mesh.holes.size();
    // All shares are measured against this total volume of the input particles.
    const double volume = volumeOf(particles);

    SievesimSingleTask task;
    task.timeStep = dt;
    task.remainingParticles = particles;
    // Ascending order puts the smallest particles first to meet the holes; NaN sizes go last.
    std::sort(task.remainingParticles.begin(), task.remainingParticles.end(), sizeBefore);
    // The first entry is recorded before any step, so the fraction lists hold one more entry than
    // the number of steps run.
    task.retainedFractions.append(1.0);
    task.passedFractions.append(0.0);

    HolePassage passage(mesh);
    QVector<double> &remaining = task.remainingParticles;
    // This runs up to steps + 1 rounds and stops early once every particle has passed; a negative
    // step count runs none.
    for (qint64 step = 0; step <= steps; ++step) {
        // The smallest particles lie on the mesh and meet it, one hole each.
        const int met = std::min(holes, remaining.size());
        // Kept particles are moved to the front in their order, so remaining stays sorted.
        int kept = 0;
        for (int i = 0; i < met; ++i) {
            const double size = remaining.at(i);
            if (passage.encounter(size, randomCount))
                task.passedParticles.append(size);
            else
                remaining[kept++] = size;
        }
        // For example, if 4 particles meet holes and 2 pass, kept is 2 and indices 2..3 are
        // removed.
        remaining.erase(remaining.begin() + kept, remaining.begin() + met);

        // The shorter list is summed.
        double retainedShare = 0.0;
        double passedShare = 0.0;
        // For example, with 10 particles, 4 remaining means the retained list is summed, while 5
        // or more means the passed list is.
        if (0.5 * total > remaining.size()) {
            const double retainedVolume = volumeOf(remaining);
            retainedShare = retainedVolume / volume;
            passedShare = (volume - retainedVolume) / volume;
        } else {
            const double passedVolume = volumeOf(task.passedParticles);
            passedShare = passedVolume / volume;
            retainedShare = (volume - passedVolume) / volume;
        }
        task.retainedFractions.append(retainedShare);
        task.passedFractions.append(passedShare);
        task.time += task.timeStep;
        ++task.stepCount;
        // The last round's fractions are recorded before the loop stops.
        if (remaining.isEmpty())
            break;
    }
    return task;
}

SievesimSingleTask Sievesim::sievingSingleUM(GranudistSquareMesh mesh, QVector<double> particles,
                                             int hits)
{
    return sievingSingleUM(mesh, particles, hits, 1.0);
}

QVector<SievesimSingleTask> Sievesim::sievingMultiUM(QVector<GranudistSquareMesh> meshes,
                                                     QVector<double> particles, int hits, double dt)
{
    return sieveThroughStack(meshes, particles, &SievesimSingleTask::passedParticles,
                             [&](const GranudistSquareMesh &mesh, const QVector<double> &feed) {
                                 return sievingSingleUM(mesh, feed, hits, dt);
                             });
}

QVector<SievesimSingleTask> Sievesim::sievingMultiUM(QVector<GranudistSquareMesh> meshes,
                                                     QVector<double> particles, int hits)
{
    return sievingMultiUM(meshes, particles, hits, 1.0);
}

SievesimSingleTask Sievesim::tooManySteps(int steps)
{
    qWarning("Sievesim: %d sieving steps exceed the limit of %d steps", steps, maxSievingSteps);
    // A default task has no steps or fractions, so callers can tell the refusal apart from a run.
    return SievesimSingleTask();
}

GranudistSquareMesh Sievesim::uncoveredArea(double area)
{
    qWarning("Sievesim: an area of %g um^2 needs more than %d holes", area, maxMeshHoles);
    // A default sieve has no holes, the same result as an invalid area.
    return GranudistSquareMesh();
}

double Sievesim::particleVolume(double size) const
{
    const double cube = singleprecision::power(size, 3.0);
    // The volume is π/6 · d³, using the pi field 3.1415926; for example, d = 10 gives about 523.6.
    return (pi * 0.16666666666666666) * cube;
}

double Sievesim::volumeOf(const QVector<double> &sizes) const
{
    double sum = 0.0;
    // A NaN size makes the whole sum NaN.
    for (double size : sizes)
        sum += particleVolume(size);
    return sum;
}
