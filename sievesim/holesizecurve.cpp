#include "holesizecurve.h"

#include "granudist.h"

#include <cmath>

namespace {

constexpr double metresPerMicrometre = 1e6;
constexpr int normalKind = 1;

} // namespace

QVector<QPointF> HoleSizeCurve::numberCurveUM(double mean, double spread)
{
    // A default calculator with its cheap default peak shows which grid sizes the number
    // distribution keeps; its values are replaced by those of the normal peak below.
    Granudist calculator;
    calculator.run();
    const QVector<QPointF> kept = calculator.generateNumericFrequency();

    // The peak as the calculator holds it: size in single precision, shape in double.
    const float peakSize = static_cast<float>(mean / metresPerMicrometre);
    const double peakShape = spread / metresPerMicrometre;

    QVector<double> numbers(kept.size());
    float numberSum = 0.0f;
    for (int i = 0; i < kept.size(); ++i) {
        const double size = kept.at(i).x();
        double number = 0.0;
        if (static_cast<float>(size) > 0) {
            const double density = calculator.elementFrequency(normalKind, true, peakSize,
                                                               peakShape, static_cast<float>(size));
            number = density / std::pow(size, 3.0);
        }
        numbers[i] = number;
        numberSum = static_cast<float>(numberSum + number);
    }

    // One running single-precision sum gives every prefix sum.
    QVector<QPointF> curve(kept.size());
    float running = 0.0f;
    for (int i = 0; i < kept.size(); ++i) {
        running = static_cast<float>(running + numbers.at(i) / numberSum);
        const float sizeUM =
            static_cast<float>(static_cast<float>(kept.at(i).x()) * metresPerMicrometre);
        curve[i] = QPointF(sizeUM, running);
    }
    for (QPointF &point : curve)
        point.setY(static_cast<float>(static_cast<float>(point.y()) / running));
    return curve;
}
