#ifndef GRANUDIST_H
#define GRANUDIST_H

#include "granudist_export.h"
#include "vpeak.h"
#include "vpeakdistribution.h"

#include <QPair>
#include <QPointF>
#include <QVector>

// Distribution calculator: evaluates a mixture of peaks on a size grid that starts
// at size 0 with the step `precision`, keeps the frequency and cumulative curves and
// derives fractions, surface areas, diameters and the number distribution from them.
// Sizes are in metres; several members and steps are single precision on purpose.
class GRANUDIST_EXPORT Granudist
{
public:
    // More diameters than this are taken as a mistake: the diameter samples warn and return an
    // empty list at once instead of reserving memory without bound.
    static constexpr int maxDiameterCount = 1 << 24;

    Granudist();
    Granudist(double fraction, int mode, float value, double shape);
    Granudist(QPair<QPointF, QPointF> pair);
    Granudist(VPeak peak);
    Granudist(QVector<QPair<QPointF, QPointF>> list);
    Granudist(QVector<VPeak> list);
    Granudist(VPeakDistribution d);

    void ini();
    void generateToCode();
    VPeakDistribution distributionPSD() const;

    void setPeakMode(int mode);
    void setPeakValue(float value);
    void setShape(double shape);
    void setPeakFunction(int mode, float value, double shape);
    void setFraction(float f);
    void setPrecision(float step);
    void setRange(float a, float b);
    void setKsv(double factor);
    void setDensity(float rho);
    void setRangeForNumericDistribution(float a, float b);
    void setEnable();

    void acquire(QVector<QPair<QPointF, QPointF>> list);
    void acquire(VPeakDistribution d);
    void acquire(QPair<QPointF, QPointF> pair);
    void acquire(VPeak peak);
    void acquire(QVector<VPeak> list);

    // A long evaluation (a normal peak) splits the grid over GranudistParallel's threads,
    // with the same values as one loop over the grid.
    void run();
    void run(QVector<QPair<QPointF, QPointF>> list);
    void calGeneral(QVector<QPair<QPointF, QPointF>> list);
    void clear();

    QVector<QPointF> x_f() const;
    QVector<QPointF> x_F() const;

    float elementFrequency(int mode, bool density, float a, double b, float x) const;
    float elementFraction(int mode, float a, double b, float lo, float hi) const;
    bool isValidRange(float lo, float hi) const;
    void test();

    // Point lookups. The curve forms take a curve whose point i lies at size i * step,
    // bounds (lower, upper) in place of the range, a step above 0 and finite bounds.
    float x_p(float x) const;
    float modifiedFrequency(float x) const;
    static float modifiedFrequency(float x, double step, QPointF bounds, QVector<QPointF> *curve);
    QPointF range() const;

    static double findLinearX(QPointF p1, QPointF p2, double y);
    static double findLinearY(QPointF p1, QPointF p2, double x);

    static bool isAccumulated(QVector<QPointF> *curve);
    void acquirePSD(QVector<QPointF> *curve);

    // Weight fractions
    float ab_F(QPointF r) const;
    float ab_F(double a, double b) const;
    float ab_F(float a, float b) const;
    static float ab_F(QPointF r, double step, QVector<QPointF> *curve);
    static float ab_F(double a, double b, double step, QVector<QPointF> *curve);
    double fastFraction(QVector<QPair<QPointF, QPointF>> list, double a, double b) const;
    double fastFraction(VPeakDistribution d, double a, double b) const;

    // Specific surface area, m^2/kg. The curve form takes a frequency curve and forms the
    // share from its running trapezoid integral.
    float ab_Sm(QPointF r) const;
    float ab_Sm(double a, double b) const;
    float ab_Sm(float a, float b) const;
    static float ab_Sm(QPointF r, double Ksv, double density, QPointF bounds, double step,
                       QVector<QPointF> *curve);

    // Characteristic diameters
    static double findDiameterAt(QVector<QPointF> *curve, double level);
    double findDiameterAt(double level) const;
    double d10_volume() const;
    double d50_volume() const;
    double d90_volume() const;
    double d97_volume() const;

    // Number distribution and diameter samples
    QVector<QPointF> generateNumericFrequency(float lo, float hi, float scale) const;
    QVector<QPointF> generateNumericFrequency(float scale) const;
    QVector<QPointF> generateNumericFrequency() const;
    QVector<QPointF> generateNumericFrequency(float lo, float hi) const;
    static QVector<QPointF> getFrequencyFromAccumulated(QVector<QPointF> *curve);
    static QVector<double> getDiameterDistributionFromNumericalFrequency(QVector<QPointF> curve,
                                                                         int count);
    static QVector<double> particleDiameterGroup(VPeakDistribution d, int count);
    static QVector<double> particleDiameterGroup(int mode, float value, float shape, int count);
    static QVector<double> findPeaksIn(QVector<QPointF> *curve);

private:
    void takeSinglePeak(QPair<QPointF, QPointF> pair);
    float frequencyAt(float x) const;
    static bool isMonotonicCurve(const QVector<QPointF> &curve);

    double fraction;
    int peakMode;
    float peakValue;
    double shape;
    double Ksv;
    float density;
    float rangeMin;
    float rangeMax;
    float numericRangeMin;
    float numericRangeMax;
    float precision;
    float pi;
    bool enabled;
    QVector<QPointF> frequency;
    QVector<QPointF> accumulated;
    QVector<QPair<QPointF, QPointF>> peaks;
};

#endif
