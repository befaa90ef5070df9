#ifndef PLAINFORMULAS_H
#define PLAINFORMULAS_H

#include "granudist.h"

#include <QPair>
#include <QPointF>
#include <QVector>

// The peak formulas and the grid evaluated term by term as written, with nothing
// worked out in advance and no term left out: the reference that the calculator's
// evaluation must match bit for bit.
namespace plain {

float elementFrequency(int mode, bool density, float a, double b, float x, float pi,
                       float precision);

struct Curves
{
    QVector<QPointF> frequency;
    QVector<QPointF> accumulated;
};

Curves grid(const QVector<QPair<QPointF, QPointF>> &peaks, float rangeMin, float rangeMax,
            float precision, float pi);

// The surface area of a range with its frequency values looked up one size at a time,
// for a calculator with the given factor, density and grid step.
float surfaceArea(const Granudist &g, double a, double b, double Ksv, float density,
                  float precision);

} // namespace plain

#endif
