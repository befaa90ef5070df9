#ifndef PLAINFORMULAS_H
#define PLAINFORMULAS_H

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

} // namespace plain

#endif
