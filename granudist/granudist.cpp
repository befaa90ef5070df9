/*
 * Keeps a list of peaks, each a pair whose first point holds weight and kind code and whose second
 * holds peak value and shape. run() evaluates every peak at the grid sizes j * precision and adds
 * its weighted density and cumulative values into the frequency and accumulated curves. Large
 * grids are split into pieces that GranudistParallel may run on several threads, each piece
 * writing its own index range. The lookups then read those curves by size for fractions, surface
 * areas, diameters and the number distribution. Most member lookups return zero or empty until
 * run() or setEnable() has set enabled; the static forms take a caller's curve and step instead.
 */
#include "granudist.h"

#include "granudistparallel.h"
#include "kindcode.h"
#include "peakfunction.h"
#include "segmentsearch.h"

#include <QDateTime>
#include <QDebug>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// A grid of more points than this is taken as a mistake, not as a request.
constexpr float maxGridPoints = 1e8f;
// Number of left-sum steps that surfaceArea takes between its bounds.
constexpr int surfaceSteps = 500;

// Counts grid points as the range width over the step, truncated; the grid itself starts at size
// 0, so its last point (n - 1) * precision lies at least one step below rangeMax.
int gridPointCount(float rangeMin, float rangeMax, float precision)
{
    const float quotient = (rangeMax - rangeMin) / precision;
    // The negated test also rejects NaN; a zero step over a nonzero width gives infinity and falls
    // to the upper limit, and a negative step gives a negative quotient, so both yield an empty
    // grid.
    if (!(quotient >= 1.0f) || quotient > maxGridPoints)
        return 0;
    return static_cast<int>(quotient);
}

// Kind code whose peaks cost normalPointCost per grid point; every other kind costs
// otherPointCost.
constexpr int normalKind = 1;
// Transcendental calls per grid point and peak, the unit of work of a grid split: a normal
// peak's cumulative value is a sum of 1000 exponentials.
constexpr qint64 normalPointCost = 1001;
constexpr qint64 otherPointCost = 3;
// About half a millisecond of work: smaller pieces (a Rosin-Rammler peak on the default
// grid) stay on the calling thread.
constexpr qint64 smallestGridPiece = qint64{1} << 17;

// One peak ready for the grid: its weight from the pair's first x, its function, and whether
// evaluation may stop once it has decayed.
struct GridPeak
{
    double weight;
    PeakFunction function;
    bool canSettle;
};

// Raw pointers into the two output buffers; pieces write disjoint index ranges, so they share them
// without locking.
struct GridCurves
{
    QPointF *frequency;
    QPointF *cumulative;
};

// Adds the terms of every peak, in the list's order, to the grid points [begin, end). A
// piece starts unsettled: a decayed peak evaluated afresh gives the values it settled on.
void addPeakTerms(const std::vector<GridPeak> &peaks, float precision, int begin, int end,
                  GridCurves curves)
{
    QPointF *f = curves.frequency;
    QPointF *c = curves.cumulative;
    for (const GridPeak &peak : peaks) {
        bool settled = false;
        // The initial values are never read: the first point of a piece always evaluates, because
        // settled starts false.
        PeakFunction::Values v{0.0f, 0.0f, false};
        for (int j = begin; j < end; ++j) {
            const float x = static_cast<float>(j) * precision;
            // Settling is per peak and per piece; once settled, the last values are reused for the
            // remaining points, skipping the function call.
            if (!settled) {
                v = peak.function.both(x);
                settled = peak.canSettle && v.decayed;
            }
            // The product is formed in double and rounded to float before it is added.
            const float densityTerm = static_cast<float>(v.density * peak.weight);
            const float cumulativeTerm = static_cast<float>(v.cumulative * peak.weight);
            // Each point receives the peaks' terms in list order whatever the split, so any piece
            // count gives the same sums; the size is rewritten on every pass.
            f[j] = QPointF(x, f[j].y() + densityTerm);
            c[j] = QPointF(x, c[j].y() + cumulativeTerm);
        }
    }
}

// Interpolates on the segment (upper - 1, upper) in single precision; a segment that
// reaches past the curve gives the curve's last value. The curve has at least 2 points.
float valueOnSegment(const QVector<QPointF> &curve, int upper, float x)
{
    // noSegment, the search's answer for a size it cannot place, gives 0.
    if (upper == SegmentSearch::noSegment)
        return 0.0f;
    if (upper >= curve.size())
        return static_cast<float>(curve.last().y());
    const QPointF &p = curve.at(upper - 1);
    const QPointF &q = curve.at(upper);
    const float xi = static_cast<float>(p.x());
    const float yi = static_cast<float>(p.y());
    const float xj = static_cast<float>(q.x());
    const float yj = static_cast<float>(q.y());
    // Linear interpolation; with p = (1, 2), q = (3, 6) and x = 2 it gives 2 + 4 * 0.5 = 4.
    return yi + (yj - yi) * ((x - xi) / (xj - xi));
}

// Refuses a count of diameters that would exhaust memory.
bool isTooManyDiameters(int count)
{
    // Counts up to and including 1 << 24 pass.
    if (count <= Granudist::maxDiameterCount)
        return false;
    qWarning("Granudist: %d diameters exceed the limit of %d", count, Granudist::maxDiameterCount);
    return true;
}

bool isFinitePoint(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool isUsableStep(double step)
{
    // Rejects zero, negative, NaN and infinite steps.
    return step > 0.0 && std::isfinite(step);
}

// Cumulative value at a size whose grid index is quotient = size / step truncated: linear
// between the points i and i + 1, a negative index clamped to the first point, and
// `pastEnd` at and past the curve's last point. The quotient is compared in double: a
// float comparison would round a last index above 2^24 and end long curves early.
float cumulativeAtIndex(const QVector<QPointF> &curve, double quotient, float size, float pastEnd)
{
    // The quotient only chooses the segment; interpolation below uses the points' stored sizes.
    // With 5 points, last is 4, and a quotient of 2.5 interpolates between points 2 and 3.
    const int last = curve.size() - 1;
    if (quotient >= last)
        return pastEnd;
    // A negative or NaN quotient selects the first segment, so a size below its first point is
    // extrapolated along it.
    const int i = quotient > 0 ? static_cast<int>(quotient) : 0;
    if (i >= last)
        return pastEnd;
    const QPointF &p = curve.at(i);
    const QPointF &q = curve.at(i + 1);
    // Points of equal size would divide by zero, so the first point's value is used.
    if (p.x() == q.x())
        return static_cast<float>(p.y());
    return static_cast<float>(p.y() + (size - p.x()) / (q.x() - p.x()) * (q.y() - p.y()));
}

// The member curve counts as complete: 1 at and past its last grid point.
float memberCumulativeAt(const QVector<QPointF> &curve, float step, double bound)
{
    const float size = static_cast<float>(bound);
    const float quotient = size / step;
    // A past-end value of 1 treats sizes at or beyond the curve's last point as holding all the
    // mass.
    return cumulativeAtIndex(curve, quotient, size, 1.0f);
}

// A given curve keeps its own last value past its end. The curve is not empty.
float curveCumulativeAt(const QVector<QPointF> &curve, double step, double bound)
{
    const float size = static_cast<float>(bound);
    // The quotient is formed in double here, because the step is a double.
    return cumulativeAtIndex(curve, size / step, size, static_cast<float>(curve.last().y()));
}

// Running trapezoid integral of a frequency curve, on the same sizes.
QVector<QPointF> integrated(const QVector<QPointF> &frequency)
{
    // The first point gets 0; for the frequencies (0, 0), (1, 2), (2, 2) the result holds 0, 1 and
    // 3.
    QVector<QPointF> cumulative;
    cumulative.reserve(frequency.size());
    double total = 0.0;
    for (int i = 0; i < frequency.size(); ++i) {
        if (i > 0) {
            const QPointF &p = frequency.at(i - 1);
            const QPointF &q = frequency.at(i);
            total += (p.y() + q.y()) / 2.0 * (q.x() - p.x());
        }
        cumulative.append(QPointF(frequency.at(i).x(), total));
    }
    return cumulative;
}

// Ksv / (density * share) times the left sum of f(h) / h * g over 500 steps of g from
// `lower`, all in single precision; equal bounds give Ksv / (size * density) instead. A
// sample at size 0 moves up to `zeroSize`. `frequencyAt` gives f at a sample size.
template <typename FrequencyLookup>
float surfaceArea(double Ksv, double density, float share, float lower, float upper, float zeroSize,
                  FrequencyLookup frequencyAt)
{
    // Equal bounds skip the integral; a size of 0 is replaced so that the division stays finite.
    if (lower == upper) {
        if (lower == 0.0f)
            lower = zeroSize;
        return static_cast<float>(Ksv / (static_cast<double>(lower) * density));
    }
    // Samples lie at lower + i * step for i from 0 to 499, never at upper; from 1e-5 to 2e-5 the
    // step is 2e-8.
    const float step = (upper - lower) / surfaceSteps;
    float sum = 0.0f;
    for (int i = 0; i < surfaceSteps; ++i) {
        float h = static_cast<float>(i) * step + lower;
        // A sample exactly at size 0 would divide by zero, so it moves to zeroSize.
        if (h == 0.0f)
            h = 0.0f + zeroSize;
        sum = sum + (frequencyAt(h) / h) * step;
    }
    const float massShare = static_cast<float>(density) * share;
    // Dividing by the share rescales the integral to the mass inside the bounds.
    return static_cast<float>(Ksv / massShare) * sum;
}

} // namespace

Granudist::Granudist()
{
    // Defaults are set first so that the single peak built next has known values.
    ini();
    // The default peak is appended to the list, so even a default object has one peak to run.
    generateToCode();
}

Granudist::Granudist(double fraction, int mode, float value, double shape)
{
    ini();
    this->fraction = fraction;
    peakMode = mode;
    peakValue = value;
    this->shape = shape;
    generateToCode();
}

Granudist::Granudist(QPair<QPointF, QPointF> pair)
{
    ini();
    // Copies the pair into the single-peak members before appending it as the only peak.
    takeSinglePeak(pair);
    generateToCode();
}

Granudist::Granudist(VPeak peak)
{
    ini();
    takeSinglePeak(peak.oldDataMode());
    generateToCode();
}

Granudist::Granudist(QVector<QPair<QPointF, QPointF>> list)
{
    ini();
    // An empty list leaves the peak list empty, so run() does nothing.
    if (list.isEmpty())
        return;
    // List forms copy the first peak into the single-peak members but set the whole list as peaks,
    // without appending through generateToCode.
    takeSinglePeak(list.first());
    peaks = list;
}

Granudist::Granudist(QVector<VPeak> list)
{
    ini();
    if (list.isEmpty())
        return;
    takeSinglePeak(list.first().oldDataMode());
    acquire(list);
}

Granudist::Granudist(VPeakDistribution d)
{
    ini();
    // An empty distribution leaves the peak list empty, as in the list forms.
    if (d.isEmpty())
        return;
    takeSinglePeak(d.at(0).oldDataMode());
    peaks = d.oldDataMode();
}

void Granudist::ini()
{
    // Resets the settings and enabled only; the peak list and the curves keep their contents.
    fraction = 1.0;
    peakMode = 0;
    peakValue = 1e-4f;
    shape = 5.0;
    Ksv = 6.0;
    density = 1000.0f;
    rangeMin = 0.0f;
    rangeMax = 0.001f;
    numericRangeMin = 5e-6f;
    numericRangeMax = 5e-4f;
    precision = 5e-8f;
    pi = 3.1415925f;
    enabled = false;
}

void Granudist::takeSinglePeak(QPair<QPointF, QPointF> pair)
{
    fraction = pair.first.x();
    // The kind is stored in the pair as a double and converted back through kindCodeFrom.
    peakMode = kindCodeFrom(pair.first.y());
    peakValue = static_cast<float>(pair.second.x());
    shape = pair.second.y();
}

void Granudist::generateToCode()
{
    // The weight passes through float, so it carries float rounding once it is stored back as a
    // double.
    const double weight = static_cast<float>(fraction);
    // Appends rather than replaces: each call adds another peak, so test() on a default object
    // runs the single peak twice.
    peaks.append(qMakePair(QPointF(weight, peakMode), QPointF(peakValue, shape)));
}

VPeakDistribution Granudist::distributionPSD() const
{
    VPeakDistribution d;
    d.acquire(peaks);
    return d;
}

void Granudist::setPeakMode(int mode)
{
    // Only the single-peak members change; the peak list that run() evaluates picks them up only
    // through generateToCode().
    peakMode = mode;
}

void Granudist::setPeakValue(float value)
{
    peakValue = value;
}

void Granudist::setShape(double shape)
{
    this->shape = shape;
}

void Granudist::setPeakFunction(int mode, float value, double shape)
{
    peakMode = mode;
    peakValue = value;
    this->shape = shape;
}

void Granudist::setFraction(float f)
{
    // Values outside [0, 1], and NaN, are ignored without notice.
    if (f >= 0.0f && f <= 1.0f)
        fraction = f;
}

void Granudist::setPrecision(float step)
{
    // Unchecked: a step of zero or below gives an empty grid at the next run.
    precision = step;
}

void Granudist::setRange(float a, float b)
{
    // Rejected unless 0 <= a <= b, NaN included; equal bounds pass but leave the next grid empty.
    if (a <= b && a >= 0.0f && b >= 0.0f) {
        rangeMin = a;
        rangeMax = b;
    }
}

void Granudist::setKsv(double factor)
{
    Ksv = factor;
}

void Granudist::setDensity(float rho)
{
    density = rho;
}

void Granudist::setRangeForNumericDistribution(float a, float b)
{
    numericRangeMin = a;
    numericRangeMax = b;
}

void Granudist::setEnable()
{
    // Lets the lookups read the curves without a run, as after acquirePSD() has set the
    // accumulated curve.
    enabled = true;
}

void Granudist::acquire(QVector<QPair<QPointF, QPointF>> list)
{
    // Replaces the peak list; the curves stay as they were until the next run.
    peaks = list;
}

void Granudist::acquire(VPeakDistribution d)
{
    peaks = d.oldDataMode();
}

void Granudist::acquire(QPair<QPointF, QPointF> pair)
{
    peaks = {pair};
}

void Granudist::acquire(VPeak peak)
{
    peaks = {peak.oldDataMode()};
}

void Granudist::acquire(QVector<VPeak> list)
{
    VPeakDistribution d;
    d.acquire(list);
    acquire(d);
}

void Granudist::run()
{
    // An empty list leaves the curves and enabled unchanged.
    if (peaks.isEmpty())
        return;
    calGeneral(peaks);
}

void Granudist::run(QVector<QPair<QPointF, QPointF>> list)
{
    acquire(list);
    run();
}

void Granudist::calGeneral(QVector<QPair<QPointF, QPointF>> list)
{
    const int n = gridPointCount(rangeMin, rangeMax, precision);
    // The old buffers are reused when nothing else shares them: fresh blocks of this size
    // cost more in page faults than the evaluation of a Rosin-Rammler peak.
    QVector<QPointF> newFrequency = std::move(frequency);
    QVector<QPointF> newAccumulated = std::move(accumulated);
    // Resizes to n points, all zero; with n = 0 both curves end up empty.
    newFrequency.fill(QPointF(0.0, 0.0), n);
    newAccumulated.fill(QPointF(0.0, 0.0), n);
    std::vector<GridPeak> gridPeaks;
    gridPeaks.reserve(static_cast<std::size_t>(list.size()));
    qint64 pointCost = 0;
    for (const auto &pair : list) {
        const int kind = kindCodeFrom(pair.first.y());
        // Each peak's function is built from its kind, its value as float and its shape, together
        // with pi and precision.
        const PeakFunction peak(kind, static_cast<float>(pair.second.x()), pair.second.y(), pi,
                                precision);
        // A peak that has decayed keeps its values up to the end of an ascending grid.
        const bool canSettle =
            precision > 0.0f && peak.staysFiniteUpTo(static_cast<float>(n - 1) * precision);
        gridPeaks.push_back({pair.first.x(), peak, canSettle});
        // With one normal and one other peak, each grid point costs 1004 units; 20000 points give
        // 20,080,000, far above smallestGridPiece.
        pointCost += kind == normalKind ? normalPointCost : otherPointCost;
    }
    GridCurves curves{newFrequency.data(), newAccumulated.data()};
    // n is promoted to 64 bits by pointCost, so the product cannot overflow an int.
    const int pieces = GranudistParallel::pieceCount(n * pointCost, smallestGridPiece);
    GranudistParallel::forEachPiece(pieces, [&](int piece) {
        // Bounds are computed in 64 bits, and neighbouring pieces share their bounds, so [0, n) is
        // covered exactly once; n = 10 in 4 pieces gives 0, 2, 5, 7 and 10.
        const int begin = static_cast<int>(qint64{n} * piece / pieces);
        const int end = static_cast<int>(qint64{n} * (piece + 1) / pieces);
        addPeakTerms(gridPeaks, precision, begin, end, curves);
    });
    // The filled buffers return to the members, where the lookups read them.
    frequency = std::move(newFrequency);
    accumulated = std::move(newAccumulated);
    // enabled is set even when the grid is empty.
    enabled = true;
}

void Granudist::clear()
{
    // Settings other than fraction, such as range, step and peak kind, are kept.
    enabled = false;
    frequency.clear();
    accumulated.clear();
    peaks.clear();
    fraction = 1.0;
}

QVector<QPointF> Granudist::x_f() const
{
    // Empty until enabled, even when the member holds points.
    return enabled ? frequency : QVector<QPointF>();
}

QVector<QPointF> Granudist::x_F() const
{
    return enabled ? accumulated : QVector<QPointF>();
}

float Granudist::elementFrequency(int mode, bool density, float a, double b, float x) const
{
    // Evaluates one peak directly, independent of the grid, the curves and enabled.
    const PeakFunction peak(mode, a, b, pi, precision);
    return density ? peak.density(x) : peak.cumulative(x);
}

float Granudist::elementFraction(int mode, float a, double b, float lo, float hi) const
{
    // Bounds closer than one step give 0; otherwise the result is cumulative(hi) - cumulative(lo),
    // with the order of the bounds left unchecked.
    if (!isValidRange(lo, hi))
        return 0.0f;
    const PeakFunction peak(mode, a, b, pi, precision);
    return peak.cumulative(hi) - peak.cumulative(lo);
}

bool Granudist::isValidRange(float lo, float hi) const
{
    return std::fabs(lo - hi) >= precision;
}

void Granudist::test()
{
    // Adds another copy of the single peak before running.
    generateToCode();
    run();
    qDebug() << "This is the test mode of lib Granudist.";
    qDebug().noquote() << QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
    qDebug() << "Frequency";
    for (const QPointF &point : qAsConst(frequency))
        qDebug() << point;
}

float Granudist::frequencyAt(float x) const
{
    // Sizes above rangeMax, at or below 0, a disabled object or a curve of fewer than 2 points
    // give 0.
    if (x > rangeMax || !enabled || frequency.size() < 2 || x <= 0.0f)
        return 0.0f;
    // The search's result is read as the upper end of the segment to interpolate on.
    return valueOnSegment(frequency, SegmentSearch(std::fabs(precision), rangeMax).walk(x), x);
}

float Granudist::x_p(float x) const
{
    // frequencyAt() does not test rangeMin, so the lower bound is enforced here.
    if (x < rangeMin)
        return 0.0f;
    return frequencyAt(x);
}

float Granudist::modifiedFrequency(float x) const
{
    return x_p(x);
}

float Granudist::modifiedFrequency(float x, double step, QPointF bounds, QVector<QPointF> *curve)
{
    if (curve == nullptr || curve->size() < 2 || !isFinitePoint(bounds) || !isUsableStep(step))
        return 0.0f;
    // Only step and the upper bound steer the segment search; the lower bound only filters x.
    if (x < bounds.x() || x > bounds.y())
        return 0.0f;
    return valueOnSegment(*curve, SegmentSearch(step, bounds.y()).walk(x), x);
}

QPointF Granudist::range() const
{
    return QPointF(rangeMin, rangeMax);
}

double Granudist::findLinearX(QPointF p1, QPointF p2, double y)
{
    // A flat segment returns p1's size instead of dividing by zero; p1 = (0, 0), p2 = (2, 4), y =
    // 1 gives 0.5.
    if (p1.y() == p2.y())
        return p1.x();
    return p1.x() + (y - p1.y()) / (p2.y() - p1.y()) * (p2.x() - p1.x());
}

double Granudist::findLinearY(QPointF p1, QPointF p2, double x)
{
    // Points of equal size return p1's value instead of dividing by zero.
    if (p1.x() == p2.x())
        return p1.y();
    return p1.y() + (x - p1.x()) / (p2.x() - p1.x()) * (p2.y() - p1.y());
}

bool Granudist::isMonotonicCurve(const QVector<QPointF> &curve)
{
    for (int i = 0; i < curve.size(); ++i) {
        const QPointF &p = curve.at(i);
        // Sizes must be 0 or above, and NaN fails; equal neighbours pass, and an empty curve
        // counts as monotonic.
        if (!(p.x() >= 0.0))
            return false;
        if (i > 0) {
            const QPointF &before = curve.at(i - 1);
            if (!(p.x() >= before.x()) || !(p.y() >= before.y()))
                return false;
        }
    }
    return true;
}

bool Granudist::isAccumulated(QVector<QPointF> *curve)
{
    // A cumulative curve needs at least 2 points as well as monotonic sizes and values.
    return curve != nullptr && curve->size() > 1 && isMonotonicCurve(*curve);
}

void Granudist::acquirePSD(QVector<QPointF> *curve)
{
    // A rejected curve leaves accumulated unchanged without notice; enabled and the frequency
    // curve are not touched.
    if (isAccumulated(curve))
        accumulated = *curve;
}

float Granudist::ab_F(QPointF r) const
{
    return ab_F(r.x(), r.y());
}

float Granudist::ab_F(double a, double b) const
{
    if (!enabled || !std::isfinite(a) || !std::isfinite(b))
        return 0.0f;
    // The order of a and b matters only for the range check; the result is F(b) - F(a), so swapped
    // bounds give a negative share.
    const double larger = a >= b ? a : b;
    const double smaller = a >= b ? b : a;
    if (!(larger <= rangeMax && smaller >= rangeMin))
        return 0.0f;
    // The step is precision, so the accumulated curve must hold point i at size i * precision, as
    // run() builds it.
    return memberCumulativeAt(accumulated, precision, b)
           - memberCumulativeAt(accumulated, precision, a);
}

float Granudist::ab_F(float a, float b) const
{
    return ab_F(static_cast<double>(a), static_cast<double>(b));
}

float Granudist::ab_F(QPointF r, double step, QVector<QPointF> *curve)
{
    return ab_F(r.x(), r.y(), step, curve);
}

float Granudist::ab_F(double a, double b, double step, QVector<QPointF> *curve)
{
    if (curve == nullptr || curve->isEmpty() || !std::isfinite(a) || !std::isfinite(b)
        || !isUsableStep(step))
        return 0.0f;
    // Unlike the member form, reversed bounds give 0 rather than a negative share.
    if (a > b)
        return 0.0f;
    return curveCumulativeAt(*curve, step, b) - curveCumulativeAt(*curve, step, a);
}

double Granudist::fastFraction(QVector<QPair<QPointF, QPointF>> list, double a, double b) const
{
    // Evaluates the peaks directly, without the grid and regardless of enabled; the bounds are
    // rounded to float first.
    const float lower = static_cast<float>(a);
    const float upper = static_cast<float>(b);
    double upperSum = 0.0;
    double lowerSum = 0.0;
    for (const auto &pair : list) {
        const double weight = pair.first.x();
        const PeakFunction peak(kindCodeFrom(pair.first.y()), static_cast<float>(pair.second.x()),
                                pair.second.y(), pi, precision);
        upperSum += weight * peak.cumulative(upper);
        lowerSum += weight * peak.cumulative(lower);
    }
    return upperSum - lowerSum;
}

double Granudist::fastFraction(VPeakDistribution d, double a, double b) const
{
    return fastFraction(d.oldDataMode(), a, b);
}

float Granudist::ab_Sm(QPointF r) const
{
    return ab_Sm(r.x(), r.y());
}

// Ksv / rho times the integral of f(x) / x over the range, divided by the range's share;
// the integral is a left sum over 500 steps in single precision.
float Granudist::ab_Sm(double a, double b) const
{
    // Without a usable curve every sample is 0.
    const bool curveUsable = enabled && frequency.size() >= 2;
    SegmentSearch search(std::fabs(precision), rangeMax);
    // Prepared once, and only for a usable curve, before the up to 500 lookups in surfaceArea.
    if (curveUsable)
        search.tabulate();
    const auto frequencyAtSize = [&](float h) {
        // Samples outside the range or at size 0 count as 0.
        if (curveUsable && h >= rangeMin && h <= rangeMax && h > 0.0f)
            return valueOnSegment(frequency, search.lookup(h), h);
        return 0.0f;
    };
    // For a == b the share is 0, but surfaceArea's equal-bounds branch does not use it; precision
    // / 2000 replaces a zero size.
    return surfaceArea(Ksv, density, ab_F(a, b), static_cast<float>(a), static_cast<float>(b),
                       precision / 2000.0f, frequencyAtSize);
}

float Granudist::ab_Sm(float a, float b) const
{
    return ab_Sm(static_cast<double>(a), static_cast<double>(b));
}

// The curve is a frequency curve; the share comes from its running trapezoid integral.
float Granudist::ab_Sm(QPointF r, double Ksv, double density, QPointF bounds, double step,
                       QVector<QPointF> *curve)
{
    // A null curve is taken as empty.
    const QVector<QPointF> frequencyCurve = curve != nullptr ? *curve : QVector<QPointF>();
    QVector<QPointF> cumulative = integrated(frequencyCurve);
    // The share is measured against the curve's own integral, not normalised, and reversed bounds
    // give 0.
    const float share = ab_F(r.x(), r.y(), step, &cumulative);
    const bool curveUsable =
        frequencyCurve.size() >= 2 && isFinitePoint(bounds) && isUsableStep(step);
    SegmentSearch search(step, bounds.y());
    if (curveUsable)
        search.tabulate();
    const auto frequencyAtSize = [&](float h) {
        if (curveUsable && h >= bounds.x() && h <= bounds.y())
            return valueOnSegment(frequencyCurve, search.lookup(h), h);
        return 0.0f;
    };
    // step / 2000 replaces a zero size, matching precision / 2000 in the member form.
    return surfaceArea(Ksv, density, share, static_cast<float>(r.x()), static_cast<float>(r.y()),
                       static_cast<float>(step / 2000.0), frequencyAtSize);
}

double Granudist::findDiameterAt(QVector<QPointF> *curve, double level)
{
    // Levels outside [0, 1] or NaN, or a curve that is not cumulative, give 0.
    if (!(level >= 0.0 && level <= 1.0) || !isAccumulated(curve))
        return 0.0;
    const QVector<QPointF> &c = *curve;
    // When no segment brackets the level, the last segment is used, so the size is extrapolated
    // along it.
    int upper = c.size() - 1;
    for (int i = 1; i < c.size(); ++i) {
        // Takes the first segment whose values bracket the level; the curve is nondecreasing, so a
        // later one cannot come first.
        if (c.at(i - 1).y() <= level && level <= c.at(i).y()) {
            upper = i;
            break;
        }
    }
    const QPointF &p = c.at(upper - 1);
    const QPointF &q = c.at(upper);
    // A flat bracketing segment gives the curve's first size.
    if (p.y() == q.y())
        return c.first().x();
    // With p = (1e-5, 0.4), q = (2e-5, 0.6) and level 0.5 the result is 1.5e-5.
    return p.x() + (q.x() - p.x()) * (level - p.y()) / (q.y() - p.y());
}

double Granudist::findDiameterAt(double level) const
{
    // Reads accumulated as it stands, without checking enabled; the copy is needed because the
    // static form takes a non-const pointer.
    QVector<QPointF> curve = accumulated;
    return findDiameterAt(&curve, level);
}

double Granudist::d10_volume() const
{
    return findDiameterAt(0.1);
}

double Granudist::d50_volume() const
{
    return findDiameterAt(0.5);
}

double Granudist::d90_volume() const
{
    return findDiameterAt(0.9);
}

double Granudist::d97_volume() const
{
    return findDiameterAt(0.97);
}

// Mass frequency to number frequency: f(x) / x^3, normalised so that the values (not an
// integral) add up to `scale`. A point of size 0 stays as (0, 0).
QVector<QPointF> Granudist::generateNumericFrequency(float lo, float hi, float scale) const
{
    // A scale of 0 or below, or NaN, gives an empty curve.
    if (!enabled || !(scale > 0.0f))
        return {};
    QVector<QPointF> numeric;
    numeric.reserve(frequency.size());
    float sum = 0.0f;
    for (const QPointF &p : frequency) {
        const float size = static_cast<float>(p.x());
        QPointF point(0.0, 0.0);
        // A point at size 0 is kept as (0, 0) whatever lo and hi are; other sizes outside [lo, hi]
        // are dropped.
        if (size > 0.0f) {
            if (size < lo || size > hi)
                continue;
            // The cube and the division are done in double.
            point = QPointF(p.x(), p.y() / std::pow(p.x(), 3.0));
        }
        numeric.append(point);
        sum = static_cast<float>(sum + point.y());
    }
    for (QPointF &point : numeric)
        point.setY(scale * point.y() / sum);
    return numeric;
}

QVector<QPointF> Granudist::generateNumericFrequency(float scale) const
{
    return generateNumericFrequency(numericRangeMin, numericRangeMax, scale);
}

QVector<QPointF> Granudist::generateNumericFrequency() const
{
    return generateNumericFrequency(numericRangeMin, numericRangeMax, 1.0f);
}

QVector<QPointF> Granudist::generateNumericFrequency(float lo, float hi) const
{
    return generateNumericFrequency(lo, hi, 1.0f);
}

QVector<QPointF> Granudist::getFrequencyFromAccumulated(QVector<QPointF> *curve)
{
    if (!isAccumulated(curve))
        return {};
    const QVector<QPointF> &c = *curve;
    const int n = c.size();
    QVector<QPointF> increments(n);
    // Two points share their single rise evenly: (0, 0), (1, 1) gives 0.5 at each.
    if (n == 2) {
        const double half = (c.at(1).y() - c.at(0).y()) / 2.0;
        increments[0] = QPointF(c.at(0).x(), half);
        increments[1] = QPointF(c.at(1).x(), half);
        return increments;
    }
    // Forward differences: the rise from point j to j + 1 is stored at size j.
    for (int j = 0; j < n - 1; ++j)
        increments[j] = QPointF(c.at(j).x(), c.at(j + 1).y() - c.at(j).y());
    // The last point has no forward neighbour, so its value is extrapolated linearly from the last
    // two differences over size. Sizes 1 to 4 with values 0, 0.2, 0.6 and 0.9 give 0.3 + (0.3 -
    // 0.4) / 1 * 1 = 0.2.
    const double r1 = increments.at(n - 2).y();
    const double r0 = increments.at(n - 3).y();
    const double extended =
        r1 + (r1 - r0) / (c.at(n - 2).x() - c.at(n - 3).x()) * (c.at(n - 1).x() - c.at(n - 2).x());
    increments[n - 1] = QPointF(c.at(n - 1).x(), extended);
    return increments;
}

QVector<double> Granudist::getDiameterDistributionFromNumericalFrequency(QVector<QPointF> curve,
                                                                         int count)
{
    if (count <= 0 || curve.isEmpty() || isTooManyDiameters(count))
        return {};
    const int n = curve.size();
    QVector<float> sizes(n);
    QVector<float> totals(n);
    float total = 0.0f;
    // Running totals are kept in float.
    for (int i = 0; i < n; ++i) {
        sizes[i] = static_cast<float>(curve.at(i).x());
        total = static_cast<float>(total + curve.at(i).y());
        totals[i] = total;
    }
    // Scales the totals so that the last one equals count; values 1, 1, 2 with count 8 give totals
    // 2, 4, 8.
    const float factor =
        static_cast<float>(static_cast<double>(static_cast<float>(count)) / totals.last());
    int highest = 0;
    for (int i = 0; i < n; ++i) {
        totals[i] = totals[i] * factor;
        // highest is the first index of the largest scaled total, used when rounding leaves a
        // level unreached.
        if (totals[i] > totals[highest])
            highest = i;
    }
    QVector<double> diameters;
    diameters.reserve(count);
    // The first point that reaches a level never lies before the one of a lower level.
    int j = 0;
    // One diameter per integer level from 1 to count.
    for (int k = 1; k <= count; ++k) {
        const float level = static_cast<float>(k);
        // The negated test also steps over NaN totals.
        while (j < n && !(totals[j] >= level))
            ++j;
        double size;
        if (j >= n)
            size = sizes[highest];
        else if (j == 0 || totals[j - 1] == totals[j])
            size = sizes[j == 0 ? 0 : j - 1];
        else
            size = sizes[j - 1]
                   + (static_cast<double>(level) - totals[j - 1])
                         / (static_cast<double>(totals[j]) - totals[j - 1])
                         * (static_cast<double>(sizes[j]) - sizes[j - 1]);
        // Each diameter is rounded to float before it is stored.
        diameters.append(static_cast<float>(size));
    }
    return diameters;
}

QVector<double> Granudist::particleDiameterGroup(VPeakDistribution d, int count)
{
    // Checked here as well, so an oversized count returns before the grid is run.
    if (count <= 0 || isTooManyDiameters(count))
        return {};
    Granudist calculator;
    // Replaces the peak that the default constructor appended; the other settings keep their
    // defaults.
    calculator.acquire(d);
    calculator.run();
    // Number frequency over the default numeric range, with a scale of 1.
    return getDiameterDistributionFromNumericalFrequency(calculator.generateNumericFrequency(),
                                                         count);
}

QVector<double> Granudist::particleDiameterGroup(int mode, float value, float shape, int count)
{
    VPeakDistribution d;
    // A single peak of weight 1.
    d.append(VPeak(1.0, mode, value, shape));
    return particleDiameterGroup(d, count);
}

QVector<double> Granudist::findPeaksIn(QVector<QPointF> *curve)
{
    // Fewer than 3 points give an empty list.
    if (curve == nullptr || curve->size() < 3)
        return {};
    const QVector<QPointF> &c = *curve;
    const int n = c.size();
    QVector<double> sizes;
    // An end point counts when it lies strictly above its only neighbour.
    if (c.at(0).y() > c.at(1).y())
        sizes.append(c.at(0).x());
    for (int i = 1; i < n - 1; ++i) {
        // Interior points must be strictly above both neighbours, so the points of a plateau never
        // count.
        if (c.at(i).y() > c.at(i - 1).y() && c.at(i).y() > c.at(i + 1).y())
            sizes.append(c.at(i).x());
    }
    if (c.at(n - 1).y() > c.at(n - 2).y())
        sizes.append(c.at(n - 1).x());
    return sizes;
}
