#ifndef HOLESIZECURVE_H
#define HOLESIZECURVE_H

#include <QPointF>
#include <QVector>

// The curve from which a generated sieve draws its hole widths (internal to the library):
// the normalised cumulative number distribution of a normal peak, sizes in micrometres.
namespace HoleSizeCurve {

// Equal to running a default `Granudist` on the peak (1.0, normal, mean, spread) and
// summing its `generateNumericFrequency()`, but the peak's cumulative curve, which costs a
// thousand exponentials per grid point and is not needed here, is never evaluated.
QVector<QPointF> numberCurveUM(double mean, double spread);

} // namespace HoleSizeCurve

#endif
