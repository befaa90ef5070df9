/*
 * Qt-facing entry points for slide-down deposition. Each QVector3D carries a circle as centre x, y
 * and radius z. toCircles converts these to sphere_2D with density 1000, and SlideDownDeposition
 * arranges them in the zone built from two corners. The settled circles go back as QVector3D,
 * together with the positions of circles flagged failed. isCleanPosExists probes points along a
 * row for one that is clear of a set.
 */
#include "discfall.h"

#include "clearance.h"
#include "slide_down_deposition.h"

namespace {

constexpr double kDensity = 1000.0;

QVector<sphere_2D> toCircles(const QVector<QVector3D> &circles)
{
    // The input index is passed to acquire as its last argument.
    QVector<sphere_2D> converted(circles.size());
    for (int i = 0; i < circles.size(); ++i) {
        const QVector3D &c = circles[i];
        converted[i].acquire(dpoint(c.x(), c.y()), c.z(), kDensity, i);
    }
    return converted;
}

zone_square zoneOf(QPointF p1, QPointF p2)
{
    zone_square zone;
    // The arguments go as p1.x, p2.x, p1.y, p2.y; nothing here reorders the corners.
    zone.acquire(p1.x(), p2.x(), p1.y(), p2.y());
    return zone;
}

} // namespace

QVector<QVector3D> Discfall::fillZone2DSpheresSlideDownQt(QVector<QVector3D> circles, QPointF p1,
                                                          QPointF p2) const
{
    QVector<int> failedIndexes;
    // The failed indexes are gathered and then dropped.
    return fillZone2DSpheresSlideDownQt(circles, p1, p2, failedIndexes);
}

QVector<QVector3D> Discfall::fillZone2DSpheresSlideDownQt(QVector<QVector3D> circles, QPointF p1,
                                                          QPointF p2,
                                                          QVector<int> &failedIndexes) const
{
    const QVector<sphere_2D> settled =
        fillZone2DSpheresSlideDown(toCircles(circles), zoneOf(p1, p2));
    // Cleared first, so indexes from an earlier call do not survive.
    failedIndexes.clear();
    QVector<QVector3D> out;
    out.reserve(settled.size());
    for (int i = 0; i < settled.size(); ++i) {
        const sphere_2D &c = settled[i];
        // Coordinates and radius narrow back to float, losing double precision.
        out.append(QVector3D(static_cast<float>(c.center.x), static_cast<float>(c.center.y),
                             static_cast<float>(c.radius)));
        if (c.failed) {
            failedIndexes.append(i);
        }
    }
    return out;
}

QVector<sphere_2D> Discfall::fillZone2DSpheresSlideDown(QVector<sphere_2D> circles,
                                                        zone_square zone) const
{
    return arrange_slide_down_2D_spheres(circles, zone);
}

QVector<sphere_2D> Discfall::arrange_slide_down_2D_spheres(QVector<sphere_2D> circles,
                                                           zone_square zone) const
{
    // A new deposition object is made on each call; nothing carries over between calls.
    SlideDownDeposition deposition(pi);
    return deposition.arrange(circles, zone);
}

sphere_2D Discfall::return_Emin_2D_sphere(QVector<sphere_2D> pile, sphere_2D c, zone_square zone,
                                          bool fromTop) const
{
    SlideDownDeposition deposition(pi);
    return deposition.settle(pile, c, zone, fromTop);
}

bool Discfall::isCleanPosExists(QVector<sphere_2D> set, sphere_2D *c, dpoint a, dpoint b,
                                int n) const
{
    if (c == nullptr) {
        return false;
    }
    // A wider counter: n may be INT_MAX.
    for (long long i = 0; i <= n; ++i) {
        // Tries the n + 1 points i = 0..n in order and takes the first one clear of every member;
        // c moves only on success. An empty set accepts the first point, and a negative n tries
        // nothing and returns false.
        const dpoint p = pointOnRow(a, b, n, static_cast<int>(i));
        bool clear = true;
        for (const sphere_2D &member : set) {
            if (!isClearOf(member, p, c->radius)) {
                clear = false;
                break;
            }
        }
        if (clear) {
            c->move(p);
            return true;
        }
    }
    return false;
}
