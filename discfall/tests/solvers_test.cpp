/*
 * Tests the geometric solvers used by the deposition. These are a step along a circular orbit with
 * its resting and touching places on lines, the intersection points of two circles, the contact of
 * a circle falling straight down onto a fixed one, and the centres of a circle touching two
 * others. Each solver is used through acquire, then valid and the result getters. The cases pin
 * the fallbacks, (0, 0) or the start point, when there is no result. They also pin which of two
 * points comes first, and whether a failed acquire keeps the previous result.
 */
#include "circular_arc_to_cal_sphere_core.h"
#include "find_excircle_with_2_sphere.h"
#include "sphere_y_direction_fall_touch_sphere.h"
#include "two_2d_sphere_cross.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The library's pi to seven decimals. Expected angles are built from it so they match the solver
// within kTol.
const double kPi = 3.1415926;
const double kTol = 1e-12;

// Density defaults to 1000 where it does not matter.
sphere_2D circle(double x, double y, double r, double rho = 1000.0)
{
    sphere_2D c;
    c.acquire(dpoint(x, y), r, rho);
    return c;
}

void expectPoint(dpoint p, double x, double y, double tol = kTol)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

void expectExactPoint(dpoint p, double x, double y)
{
    // Fallbacks must be exact zeros, not merely near zero.
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(ArcStep, TurnsByArcOverRadius)
{
    // acquire takes the orbit centre, the start point, the arc length and the direction. The turn
    // angle is the arc over the orbit radius; -1 turns clockwise and any other direction
    // counter-clockwise.
    struct Case
    {
        const char *name;
        dpoint center, start;
        double arc;
        int dir;
        double x, y;
    };
    const double q = kPi / 2; // the turn, with the library's pi
    // In the start-below-centre case, radius 2 and arc 2q turn by q from the start angle, written
    // as -acos(0.0); the shifted centre starts at +acos(0.0) and turns clockwise.
    const Case cases[] = {
        {"quarter, counter-clockwise", {0, 0}, {1, 0}, q, 1, std::cos(q), std::sin(q)},
        {"quarter, clockwise", {0, 0}, {1, 0}, q, -1, std::cos(q), -std::sin(q)},
        {"direction 0 acts as +1", {0, 0}, {1, 0}, q, 0, std::cos(q), std::sin(q)},
        {"direction 5 acts as +1", {0, 0}, {1, 0}, q, 5, std::cos(q), std::sin(q)},
        {"start below centre",
         {0, 0},
         {0, -2},
         2 * q,
         1,
         2 * std::cos(q - std::acos(0.0)),
         2 * std::sin(q - std::acos(0.0))},
        {"start left of centre", {0, 0}, {-1, 0}, q, 1, std::cos(kPi + q), std::sin(kPi + q)},
        {"shifted centre",
         {3, 4},
         {3, 6},
         2 * q,
         -1,
         3 + 2 * std::cos(std::acos(0.0) - q),
         4 + 2 * std::sin(std::acos(0.0) - q)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        circular_arc_to_cal_sphere_core step;
        step.acquire(k.center, k.start, k.arc, k.dir);
        EXPECT_TRUE(step.valid());
        expectPoint(step.return_point(), k.x, k.y);
    }
}

TEST(ArcStep, FallbacksBeforeAcquireAndAfterClear)
{
    // Before acquire and after clear, valid is false and every getter gives (0, 0), the wall
    // variants included.
    circular_arc_to_cal_sphere_core step;
    EXPECT_FALSE(step.valid());
    expectExactPoint(step.return_point(), 0, 0);
    expectExactPoint(step.return_point_y_wall(1, -2, -1), 0, 0);
    step.acquire(dpoint(0, 0), dpoint(0, 2), 0.5, -1);
    step.clear();
    EXPECT_FALSE(step.valid());
    expectExactPoint(step.return_point(), 0, 0);
    expectExactPoint(step.return_point_x_wall(1, 1.5, -1), 0, 0);
}

TEST(ArcStep, RestingOnHorizontalLine)
{
    struct Case
    {
        const char *name;
        double Y;
        int dir;
        double x, y;
    };
    const double s3 = std::sqrt(3.0);
    // Direction 0 keeps x 0 at the resting height. Y -1 gives height 0 and x 2. Y -0.5 and -3.5
    // would put the centre at 0.5 and -2.5; both give back the start (0, 2).
    const Case cases[] = {
        {"clockwise rests right", -2, -1, s3, -1},
        {"counter-clockwise rests left", -2, 1, -s3, -1},
        {"other direction keeps x", -2, 0, 0, -1},
        {"line at the orbit's lowest reach", -1, -1, 2, 0},
        {"line out of reach above", -0.5, -1, 0, 2},
        {"line out of reach below", -3.5, -1, 0, 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        circular_arc_to_cal_sphere_core step;
        // The orbit has centre (0, 0) and radius 2. A unit circle rests on line Y with its centre
        // at Y + 1, so Y -2 gives height -1 and x of plus or minus sqrt(3), with the sign set by
        // the direction.
        step.acquire(dpoint(0, 0), dpoint(0, 2), 0.1, -1);
        expectPoint(step.return_point_y_wall(1, k.Y, k.dir), k.x, k.y);
    }
}

TEST(ArcStep, TouchingVerticalLine)
{
    struct Case
    {
        const char *name;
        dpoint start;
        double X;
        int dir;
        double x, y;
    };
    const double h = std::sqrt(3.75);
    // When the start is already past the touching x, or the direction is neither -1 nor 1, the
    // start comes back. For X 3.5 and for the start below the centre, only x moves.
    const Case cases[] = {
        {"right wall", {0, 2}, 1.5, -1, 0.5, h},
        {"left wall", {0, 2}, -1.5, 1, -0.5, h},
        {"already over right wall", {0, 2}, 0.5, -1, 0, 2},
        {"already over left wall", {0, 2}, -0.5, 1, 0, 2},
        {"other direction", {0, 2}, 1.5, 0, 0, 2},
        {"start level with centre", {2, 0}, 3.5, -1, 2, 0},
        {"wall beyond the orbit", {0, 2}, 3.5, -1, 2.5, 2},
        {"start below centre", {0, -2}, 1.5, -1, 0.5, -2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        circular_arc_to_cal_sphere_core step;
        // The unit circle touches line X with its centre at X - 1 when turning clockwise and X + 1
        // counter-clockwise. X 1.5 therefore gives x 0.5 and y sqrt(4 - 0.25) = sqrt(3.75).
        step.acquire(dpoint(0, 0), k.start, 0.1, -1);
        expectPoint(step.return_point_x_wall(1, k.X, k.dir), k.x, k.y);
    }
}

TEST(CircleIntersection, PointsAndTheirOrder)
{
    struct Case
    {
        const char *name;
        double x1, y1, r1, x2, y2, r2;
        double px, py, qx, qy;
    };
    const double h = std::sqrt(0.75);
    // The horizontal pair gives k = +0, so the first point is below; the reversed pair gives k =
    // -0, so it is above. The vertical pair takes the equal-x branch, so the first point is to the
    // right. In the diagonal 3-4-5 case the centres are sqrt(98) apart, the chord foot is (3.5,
    // 3.5) and the half-chord is sqrt(0.5), giving (4, 3) first.
    const Case cases[] = {
        {"horizontal", 0, 0, 1, 1, 0, 1, 0.5, -h, 0.5, h},
        {"horizontal, reversed", 1, 0, 1, 0, 0, 1, 0.5, h, 0.5, -h},
        {"vertical", 0, 0, 1, 0, 1, 1, h, 0.5, -h, 0.5},
        {"diagonal, 3-4-5", 0, 0, 5, 7, 7, 5, 4, 3, 3, 4},
        {"vertical, 3-4-5", 0, 0, 5, 0, 8, 5, 3, 4, -3, 4},
        {"different radii", 0, 0, 5, 4, 0, 3, 4, -3, 4, 3},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        two_2D_sphere_cross cross;
        cross.acquire(k.x1, k.y1, k.r1, k.x2, k.y2, k.r2);
        ASSERT_TRUE(cross.valid());
        expectPoint(cross.Solve_p1(), k.px, k.py);
        expectPoint(cross.Solve_p2(), k.qx, k.qy);
        EXPECT_NEAR(cross.X1(), k.px, kTol);
        EXPECT_NEAR(cross.Y1(), k.py, kTol);
        EXPECT_NEAR(cross.X2(), k.qx, kTol);
        EXPECT_NEAR(cross.Y2(), k.qy, kTol);

        two_2D_sphere_cross fromCircles;
        fromCircles.acquire(circle(k.x1, k.y1, k.r1), circle(k.x2, k.y2, k.r2));
        // The sphere_2D overload must give the same first point.
        expectPoint(fromCircles.Solve_p1(), k.px, k.py);
    }
}

TEST(CircleIntersection, NoSolutionKeepsPreviousResult)
{
    // Tangent, concentric and contained pairs have no two-point solution, so valid stays false on
    // a fresh object.
    two_2D_sphere_cross cross;
    cross.acquire(0, 0, 1, 2, 0, 1); // outer tangency
    EXPECT_FALSE(cross.valid());
    expectExactPoint(cross.Solve_p1(), 0, 0);
    EXPECT_EQ(cross.X1(), 0.0);
    cross.acquire(0, 0, 3, 0, 0, 1); // concentric
    EXPECT_FALSE(cross.valid());
    cross.acquire(0, 0, 3, 1, 0, 1); // inside
    EXPECT_FALSE(cross.valid());

    cross.acquire(0, 0, 5, 7, 7, 5);
    // Circles 5 apart with radius 1 do not meet, so the (4, 3) result of the previous acquire
    // stays valid.
    cross.acquire(0, 0, 1, 5, 0, 1);
    EXPECT_TRUE(cross.valid());
    expectPoint(cross.Solve_p1(), 4, 3);

    cross.clear();
    EXPECT_FALSE(cross.valid());
    expectExactPoint(cross.Solve_p2(), 0, 0);
}

TEST(CircleIntersection, RawSolveDoesNotSetValidity)
{
    two_2D_sphere_cross cross;
    // The raw solve fills the points but leaves is_valid false, so every getter still gives 0.
    cross.return_x12_y12_cross_2_sphere(0, 0, 5, 7, 7, 5);
    EXPECT_FALSE(cross.valid());
    EXPECT_EQ(cross.X1(), 0.0);
    expectExactPoint(cross.Solve_p1(), 0, 0);
}

TEST(FallTouch, ContactPoints)
{
    struct Case
    {
        const char *name;
        sphere_2D fixed, falling;
        double tx, ty, mx, my;
    };
    // In the off-centre 3-4-5 case, the falling centre is 3 across and must end 5 from the fixed
    // one, so it stops 4 above it. The touch point lies 2/5 of the way from the fixed centre, at
    // (1.2, 1.6).
    const Case cases[] = {
        {"straight above", circle(0, 0, 1), circle(0, 10, 1), 0, 1, 0, 2},
        {"shifted fixed circle", circle(5, 3, 1), circle(5, 10, 2), 5, 4, 5, 6},
        {"off-centre 3-4-5", circle(0, 0, 2), circle(3, 10, 3), 1.2, 1.6, 3, 4},
        {"off-centre to the left", circle(0, 0, 2), circle(-3, 10, 3), -1.2, 1.6, -3, 4},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        sphere_y_direction_fall_touch_sphere touch;
        // The fixed circle comes first. return_move is the falling centre at contact and
        // return_touch is the contact point.
        touch.acquire(k.fixed, k.falling);
        ASSERT_TRUE(touch.valid());
        expectPoint(touch.return_touch(), k.tx, k.ty);
        expectPoint(touch.return_move(), k.mx, k.my);
    }
}

TEST(FallTouch, NoContactGivesFallingCentre)
{
    struct Case
    {
        const char *name;
        sphere_2D falling;
    };
    // In the beside case the x gap of 2 equals the radius sum, which does not count as contact.
    const Case cases[] = {
        {"level with the fixed circle", circle(3, 0, 1)},
        {"below the fixed circle", circle(0, -5, 1)},
        {"overlapping", circle(0, 1.5, 1)},
        {"beside, extents touching", circle(2, 10, 1)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        sphere_y_direction_fall_touch_sphere touch;
        touch.acquire(circle(0, 0, 1), k.falling);
        EXPECT_FALSE(touch.valid());
        // Without contact, both getters give the falling centre unchanged.
        expectExactPoint(touch.return_move(), k.falling.center.x, k.falling.center.y);
        expectExactPoint(touch.return_touch(), k.falling.center.x, k.falling.center.y);
    }
}

TEST(FallTouch, NoContactKeepsPreviousResultUntilClear)
{
    sphere_y_direction_fall_touch_sphere touch;
    touch.acquire(circle(0, 0, 1), circle(0, 10, 1));
    // The second acquire has no contact, yet valid and the move (0, 2) from the first stay.
    touch.acquire(circle(0, 0, 1), circle(7, 0, 1));
    EXPECT_TRUE(touch.valid());
    expectPoint(touch.return_move(), 0, 2);
    touch.clear();
    EXPECT_FALSE(touch.valid());
    expectExactPoint(touch.return_move(), 0, 0);
}

TEST(Excircle, TouchingCirclesOnBothSides)
{
    const double s3 = std::sqrt(3.0);
    find_excircle_with_2_sphere finder;
    // The third circle supplies the radius and density of the results; its centre at (9, 9) does
    // not change them.
    finder.acquire(circle(0, 0, 1), circle(2, 0, 1), circle(9, 9, 1, 2000.0));
    ASSERT_TRUE(finder.valid());
    const QVector<sphere_2D> both = finder.return_2_sphere();
    ASSERT_EQ(both.size(), 2);
    expectPoint(both[0].Center(), 1, -s3); // right of the line from c1 to c2
    expectPoint(both[1].Center(), 1, s3);
    for (const sphere_2D &c : both) {
        EXPECT_EQ(c.Raduis(), 1.0);
        EXPECT_EQ(c.Density(), 2000.0);
        EXPECT_EQ(c.Class_number(), -1);
        // Class number -1, and mass equal to density times pi over 6 times the diameter cubed (2³
        // = 8), using the library's pi.
        EXPECT_DOUBLE_EQ(c.Mass(), 2000.0 * kPi / 6.0 * 8.0);
    }
    // return_unique_point gives the candidate on the side of the given point: (1, 5) picks (1,
    // sqrt 3), and (1, -5) picks the other one.
    expectPoint(
        finder.return_unique_point(circle(0, 0, 1), circle(2, 0, 1), circle(0, 0, 1), dpoint(1, 5)),
        1, s3);
    expectPoint(finder.return_unique_point(circle(0, 0, 1), circle(2, 0, 1), circle(0, 0, 1),
                                           dpoint(1, -5)),
                1, -s3);
    // Reversing c1 and c2 swaps the sides.
    finder.acquire(circle(2, 0, 1), circle(0, 0, 1), circle(0, 0, 1));
    expectPoint(finder.return_2_sphere()[0].Center(), 1, s3);

    // Different radii: centres at distance 3 and 4 from c1 and c2, 5 apart.
    finder.acquire(circle(0, 0, 2), circle(5, 0, 3), circle(0, 0, 1));
    // The distances are 3 and 4 from centres 5 apart. So x = (9 - 16 + 25) / 10 = 1.8 and y = plus
    // or minus sqrt(9 - 3.24) = 2.4.
    expectPoint(finder.return_2_sphere()[0].Center(), 1.8, -2.4);
    expectPoint(finder.return_2_sphere()[1].Center(), 1.8, 2.4);
}

TEST(Excircle, LimitOfReachAndBeyond)
{
    find_excircle_with_2_sphere finder;
    const dpoint p =
        finder.return_unique_point(circle(0, 0, 1), circle(4, 0, 1), circle(0, 0, 1), dpoint(2, 5));
    EXPECT_TRUE(finder.valid());
    // The centres are 4 apart, exactly the reach 2 + 2, so both candidates coincide at the
    // midpoint (2, 0) and the result is still valid.
    expectExactPoint(p, 2, 0);
    expectExactPoint(finder.return_2_sphere()[1].Center(), 2, 0);

    const dpoint none = finder.return_unique_point(circle(0, 0, 1), circle(4.5, 0, 1),
                                                   circle(0, 0, 1), dpoint(2, 5));
    // At 4.5 apart no centre exists: valid is false, the point is (0, 0) and the list is empty.
    EXPECT_FALSE(finder.valid());
    expectExactPoint(none, 0, 0);
    EXPECT_TRUE(finder.return_2_sphere().isEmpty());
}

TEST(Excircle, TooCloseOrUndefinedGivesValidNotANumber)
{
    const double nan = std::nan("");
    struct Case
    {
        const char *name;
        sphere_2D c1, c2;
    };
    const Case cases[] = {
        {"c2 inside c1", circle(0, 0, 5), circle(1, 0, 1)},
        {"concentric", circle(0, 0, 1), circle(0, 0, 2)},
        {"centre not a number", circle(nan, 0, 1), circle(2, 0, 1)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        find_excircle_with_2_sphere finder;
        finder.acquire(k.c1, k.c2, circle(0, 0, 1));
        // These inputs give valid true with a NaN coordinate in the first result.
        EXPECT_TRUE(finder.valid());
        EXPECT_TRUE(std::isnan(finder.return_2_sphere()[0].Center().x)
                    || std::isnan(finder.return_2_sphere()[0].Center().y));
    }
}

TEST(Excircle, WarnAndClearInvalidate)
{
    find_excircle_with_2_sphere finder;
    finder.acquire(circle(0, 0, 1), circle(2, 0, 1), circle(0, 0, 1));
    finder.WARN_wrong_input();
    // WARN_wrong_input marks the result invalid and empties the list.
    EXPECT_FALSE(finder.valid());
    EXPECT_TRUE(finder.return_2_sphere().isEmpty());
    finder.acquire(circle(0, 0, 1), circle(2, 0, 1), circle(0, 0, 1));
    finder.clear();
    EXPECT_FALSE(finder.valid());
}

} // namespace
