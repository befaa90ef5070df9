#pragma once

#include "discfall_export.h"
#include "discfall_functions.h"
#include "dpoint.h"
#include "sphere_2d.h"
#include "zone_square.h"

#include <QPointF>
#include <QVector3D>
#include <QVector>

// The deposition library's main class: every algorithm is one of its methods.
// Predicates compare exactly; tangency therefore depends on the last bit.
class DISCFALL_EXPORT Discfall
{
public:
    Discfall();

    // Slide-down deposition (behaviour in slide_down_deposition.h). The Qt entry
    // takes and returns (x, y, radius) per circle, in input order, and builds the
    // zone from the lower-left corner p1 and the upper-right corner p2. A circle
    // that cannot be placed comes back at its start position; the overload with
    // failedIndexes also lists the input indexes of those circles.
    QVector<QVector3D> fillZone2DSpheresSlideDownQt(QVector<QVector3D> circles, QPointF p1,
                                                    QPointF p2) const;
    QVector<QVector3D> fillZone2DSpheresSlideDownQt(QVector<QVector3D> circles, QPointF p1,
                                                    QPointF p2,
                                                    QVector<int> &failedIndexes) const;
    QVector<sphere_2D> fillZone2DSpheresSlideDown(QVector<sphere_2D> circles,
                                                  zone_square zone) const;
    QVector<sphere_2D> arrange_slide_down_2D_spheres(QVector<sphere_2D> circles,
                                                     zone_square zone) const;
    sphere_2D return_Emin_2D_sphere(QVector<sphere_2D> pile, sphere_2D c, zone_square zone,
                                    bool fromTop) const;
    // Moves c to the first of the n + 1 points from a to b where it keeps clear
    // of every member (tangency allowed up to a relative 1e-9).
    bool isCleanPosExists(QVector<sphere_2D> set, sphere_2D *c, dpoint a, dpoint b, int n) const;

    // Circle against circle.
    int cross_node(double x1, double y1, double r1, double x2, double y2, double r2) const;
    int cross_node(sphere_2D a, sphere_2D b) const;
    bool b_is_2sphere_cross(double x1, double y1, double r1, double x2, double y2, double r2) const;
    bool b_is_2sphere_cross(sphere_2D a, sphere_2D b) const;
    bool b_is_2sphere_inscribe(double x1, double y1, double r1, double x2, double y2,
                               double r2) const;
    bool b_is_2sphere_inscribe(sphere_2D a, sphere_2D b) const;
    bool b_is_2sphere_excircle(double x1, double y1, double r1, double x2, double y2,
                               double r2) const;
    bool b_is_2sphere_excircle(sphere_2D a, sphere_2D b) const;

    // Circle against lines and zones.
    bool b_is_sphere_cross_x(double x, double y, double r, double X) const;
    bool b_is_sphere_cross_x(sphere_2D c, double X) const;
    bool b_is_sphere_cross_y(double x, double y, double r, double Y) const;
    bool b_is_sphere_cross_y(sphere_2D c, double Y) const;
    bool b_is_sphere_in_square_zone(double x, double y, double r, double X1, double X2, double Y1,
                                    double Y2) const;
    bool b_is_sphere_in_square_zone(sphere_2D c, double X1, double X2, double Y1, double Y2) const;
    bool b_is_sphere_in_square_zone(sphere_2D c, zone_square z) const;
    bool b_is_none_zone_check_for_sphere(sphere_2D c, zone_square z) const;

    // Sets of circles.
    bool isCrossed(QVector<sphere_2D> set, sphere_2D c) const;
    bool isCovered(QVector<sphere_2D> set, sphere_2D c) const;
    QVector<sphere_2D> cutSphereSeries(QVector<sphere_2D> set, int i, int j) const;
    // Members whose circle overlaps the zone; touching members are left out.
    QVector<sphere_2D> cutSphereSeries(QVector<sphere_2D> set, zone_square z) const;
    double gravityESum(QVector<sphere_2D> set) const;
    double areaSum(QVector<sphere_2D> set) const;
    double areaSum(zone_square z) const;

    // Size distributions. Type codes: 1 log-normal, 2 Rosin-Rammler, any other
    // normal. The normal interval fraction is a left-rectangle sum.
    double Df_N(double x, double mu, double s) const;
    double Df_LN(double x, double m, double s) const;
    double Df_RR(double x, double d, double n) const;
    double DF_N(double x1, double x2, double mu, double s) const;
    double DF_LN(double x1, double x2, double m, double s) const;
    double DF_RR(double x1, double x2, double d, double n) const;
    double Df(int type, double x, double a, double b) const;
    double DF(int type, double x1, double x2, double a, double b) const;
    double Df_double_peak(double w, double x, double a1, double b1, double a2, double b2,
                          int type) const;
    double DF_double_peak(double w, double x1, double x2, double a1, double b1, double a2,
                          double b2, int type) const;

    // Random draws. Every draw reseeds the process-wide C generator from the
    // current second: single draws add the seed counter so that they differ
    // within one second, while sets generated within one second repeat.
    double random_start_point(double lo, double hi);
    double random_diameter(double lo, double hi);
    QVector<sphere_2D> generate_spheres(int n, double dmin, double dmax, double density,
                                        zone_square z) const;
    QVector<sphere_2D> generate_spheres(int n, double dmin, double dmax, zone_square z) const;

    // Where a circle of diameter D rests on the chain (xs, ys, ds) between the
    // walls x = 0 and x = W above y = 0: {x, y}, or empty. The second argument
    // is not used.
    QVector<double> Alpha_square_zone_Emin(double D, double, QVector<double> xs, QVector<double> ys,
                                           QVector<double> ds, double W) const;
    // The first circle goes to the floor; each later one stays at the top while
    // a placed circle stands in its column, and the first one without stops it.
    QVector<sphere_2D> alpha_touch_spheres(QVector<sphere_2D> circles, zone_square zone) const;

    double pi;
    double g;
    int seed_counter;
};
