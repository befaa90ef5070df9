/*
 * Tests two Discfall placement routines. Alpha_square_zone_Emin finds where a circle of given
 * diameter can rest on a chain of circles given as parallel coordinate and diameter lists, and
 * returns a point or an empty list. alpha_touch_spheres drops the circles of a list into a zone
 * one after another.
 */
#include "circle_fixtures.h"
#include "discfall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace circle_fixtures;

// Chain circles of diameter 2 at (2, y0) and (5, y0), enlarged by r = 1 to
// radius 2: they meet at (3.5, y0 -+ sqrt(1.75)).
TEST(RestingPlace, ChainOfThree)
{
    struct Case
    {
        const char *name;
        QVector<double> xs, ys, ds;
        double W;
        QVector<double> expected;
    };
    const double h = std::sqrt(1.75);
    // In the first case the lower meeting point lies at y = 2 - 1.32 = 0.68, below the radius 1
    // over the floor, so only the upper point qualifies. A width of 4 fails because 3.5 + 1 passes
    // the wall. The last case shows that an apart first pair is skipped and the next consecutive
    // circles are tried.
    const Case cases[] = {
        {"only the upper point clears the floor",
         {2, 5, 3.5},
         {2, 2, 5},
         {2, 2, 2},
         10,
         {3.5, 2 + h}},
        {"both qualify: the lower one", {2, 5, 3.5}, {7, 7, 7}, {2, 2, 2}, 10, {3.5, 7 - h}},
        {"third circle out of reach", {2, 5, 3.5}, {7, 7, 20}, {2, 2, 2}, 10, {}},
        {"too close to the right wall", {2, 5, 3.5}, {7, 7, 7}, {2, 2, 2}, 4, {}},
        {"two circles", {2, 5}, {7, 7}, {2, 2}, 10, {}},
        {"sizes differ", {2, 5, 3.5}, {7, 7, 7}, {2, 2}, 10, {}},
        {"first pair apart, second pair rests",
         {-20, 2, 5, 3.5},
         {7, 7, 7, 7},
         {2, 2, 2, 2},
         10,
         {3.5, 7 - h}},
    };
    const Discfall f;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // The second argument does not change the result.
        for (double ignored : {0.0, 123.0}) {
            const QVector<double> at =
                f.Alpha_square_zone_Emin(2.0, ignored, k.xs, k.ys, k.ds, k.W);
            ASSERT_EQ(at.size(), k.expected.size());
            for (int i = 0; i < at.size(); ++i) {
                EXPECT_NEAR(at[i], k.expected[i], 1e-12);
            }
        }
    }
}

TEST(AlphaTouch, EmptyForInvertedZoneOrNoCircles)
{
    const Discfall f;
    const QVector<sphere_2D> one = {circle(5, 5, 1)};
    // A left bound above the right bound, a floor above the top, or an empty list all give
    // nothing.
    EXPECT_TRUE(f.alpha_touch_spheres(one, zone(10, 0, 0, 10)).isEmpty());
    EXPECT_TRUE(f.alpha_touch_spheres(one, zone(0, 10, 10, 0)).isEmpty());
    EXPECT_TRUE(f.alpha_touch_spheres({}, zone(0, 10, 0, 10)).isEmpty());
}

TEST(AlphaTouch, FirstOnFloorOthersAtTopUntilAColumnIsEmpty)
{
    const Discfall f;
    const QVector<sphere_2D> circles = {circle(5, 50, 1, 0), circle(5.5, -3, 1, 1),
                                        circle(9, 4, 0.5, 2), circle(5, 4, 1, 3)};
    // The first circle drops to the floor at y = r = 1 and keeps its x. The second overlaps its
    // column and is placed at the top, y = 10 - 1. The third, at x = 9, finds its column empty,
    // and placing stops there, so the fourth is never placed.
    const QVector<sphere_2D> placed = f.alpha_touch_spheres(circles, zone(0, 10, 0, 10));
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[0].Center().x, 5.0);
    EXPECT_EQ(placed[0].Center().y, 1.0);
    EXPECT_EQ(placed[0].Class_number(), 0);
    // Gravity energy is density 1000 times g times the centre height.
    EXPECT_DOUBLE_EQ(placed[0].GravityE(), 1000.0 * 9.8 * 1.0);
    EXPECT_EQ(placed[1].Center().x, 5.5);
    EXPECT_EQ(placed[1].Center().y, 9.0);
    EXPECT_EQ(placed[1].Class_number(), 1);
}

TEST(AlphaTouch, TwoCirclesFarApartGiveOnlyTheFirst)
{
    const Discfall f;
    // With the floor at 2, the first circle rests at y = 3. The column of the second, around x =
    // 8, holds nothing, so only one circle is placed.
    const QVector<sphere_2D> placed =
        f.alpha_touch_spheres({circle(2, 5, 1), circle(8, 5, 1)}, zone(0, 10, 2, 10));
    ASSERT_EQ(placed.size(), 1);
    EXPECT_EQ(placed[0].Center().x, 2.0);
    EXPECT_EQ(placed[0].Center().y, 3.0);
}

} // namespace
