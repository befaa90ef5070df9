/*
 * Tests Discfall's free helpers (dmax, dmin, distance), its constants, and its geometric
 * predicates. The predicates cover how two circles relate, whether a circle strictly crosses a
 * vertical or horizontal line, whether it fits a rectangular zone, and whether it reaches any zone
 * boundary line. Most predicates come both in a coordinate form and a sphere_2D form, and the
 * cases require both forms to agree.
 */
#include "circle_fixtures.h"
#include "discfall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace circle_fixtures;

TEST(DiscfallFunctions, MinMaxAndDistance)
{
    EXPECT_EQ(dmax(1.0, 2.0), 2.0);
    EXPECT_EQ(dmax(2.0, 1.0), 2.0);
    EXPECT_EQ(dmin(1.0, 2.0), 1.0);
    EXPECT_EQ(dmin(2.0, 1.0), 1.0);
    EXPECT_EQ(distance(0.0, 0.0, 3.0, 4.0), 5.0);
    EXPECT_EQ(distance(dpoint(1.0, 1.0), dpoint(-2.0, -3.0)), 5.0);
}

TEST(DiscfallNew, HoldsPiGravityAndZeroCounter)
{
    const Discfall f;
    // pi is the seven-digit value, which is why expected areas and masses in these tests use
    // 3.1415926.
    EXPECT_EQ(f.pi, 3.1415926);
    EXPECT_EQ(f.g, 9.8);
    // seed_counter starts at 0; the random draws advance it.
    EXPECT_EQ(f.seed_counter, 0);
}

// nodes counts common points: 0, 1 for tangency, 2 for crossing. inscribe marks inner tangency,
// which includes identical circles, and excircle marks outer tangency.
struct PairCase
{
    const char *name;
    double x1, y1, r1, x2, y2, r2;
    int nodes;
    bool inscribe;
    bool excircle;
};

TEST(DiscfallPredicates, TwoCircleRelations)
{
    // The neighbouring doubles of 3 show that the comparisons are exact: one ulp off outer
    // tangency at 1 + 2 = 3 turns one node into 0 or 2.
    const double beyond3 = std::nextafter(3.0, 4.0);
    const double below3 = std::nextafter(3.0, 0.0);
    // Swapping the pair never changes the answer. For radii 1 and 3 at distance 3, the distance
    // lies between 3 - 1 and 3 + 1, so there are two nodes. Concentric or strictly nested circles
    // have none.
    const PairCase cases[] = {
        {"identical", 0, 0, 1, 0, 0, 1, 1, true, false},
        {"strictly inside", 0, 0, 3, 0.5, 0, 1, 0, false, false},
        {"inside, small first", 0.5, 0, 1, 0, 0, 3, 0, false, false},
        {"concentric", 0, 0, 3, 0, 0, 1, 0, false, false},
        {"inner tangency", 0, 0, 3, 2, 0, 1, 1, true, false},
        {"inner tangency, small first", 2, 0, 1, 0, 0, 3, 1, true, false},
        {"radii 1 and 3 at 3", 0, 0, 1, 3, 0, 3, 2, false, false},
        {"radii 3 and 1 at 3", 0, 0, 3, 3, 0, 1, 2, false, false},
        {"radii 3 and 1 at 5", 0, 0, 3, 5, 0, 1, 0, false, false},
        {"outer tangency", 0, 0, 1, 3, 0, 2, 1, false, true},
        {"one bit apart", 0, 0, 1, beyond3, 0, 2, 0, false, false},
        {"one bit overlapping", 0, 0, 1, below3, 0, 2, 2, false, false},
        {"diagonal tangency", 0, 0, 2, 3, 4, 3, 1, false, true},
    };
    const Discfall f;
    for (const PairCase &k : cases) {
        SCOPED_TRACE(k.name);
        const sphere_2D a = circle(k.x1, k.y1, k.r1);
        const sphere_2D b = circle(k.x2, k.y2, k.r2);
        EXPECT_EQ(f.cross_node(k.x1, k.y1, k.r1, k.x2, k.y2, k.r2), k.nodes);
        EXPECT_EQ(f.cross_node(a, b), k.nodes);
        // A crossing is exactly the two-node case.
        EXPECT_EQ(f.b_is_2sphere_cross(k.x1, k.y1, k.r1, k.x2, k.y2, k.r2), k.nodes == 2);
        EXPECT_EQ(f.b_is_2sphere_cross(a, b), k.nodes == 2);
        EXPECT_EQ(f.b_is_2sphere_inscribe(k.x1, k.y1, k.r1, k.x2, k.y2, k.r2), k.inscribe);
        EXPECT_EQ(f.b_is_2sphere_inscribe(a, b), k.inscribe);
        EXPECT_EQ(f.b_is_2sphere_excircle(k.x1, k.y1, k.r1, k.x2, k.y2, k.r2), k.excircle);
        EXPECT_EQ(f.b_is_2sphere_excircle(a, b), k.excircle);
    }
}

TEST(DiscfallPredicates, LineCrossingIsStrict)
{
    const Discfall f;
    // Just below 1 the distance to the line is under the radius and counts as crossing; at exactly
    // 1 the circle only touches.
    const double inside = std::nextafter(1.0, 0.0);
    EXPECT_FALSE(f.b_is_sphere_cross_x(1.0, 99.0, 1.0, 0.0));
    EXPECT_TRUE(f.b_is_sphere_cross_x(inside, 99.0, 1.0, 0.0));
    EXPECT_FALSE(f.b_is_sphere_cross_x(circle(-1.0, 0.0, 1.0), 0.0));
    EXPECT_TRUE(f.b_is_sphere_cross_x(circle(-0.5, 0.0, 1.0), 0.0));
    EXPECT_FALSE(f.b_is_sphere_cross_y(99.0, 1.0, 1.0, 0.0));
    EXPECT_TRUE(f.b_is_sphere_cross_y(99.0, inside, 1.0, 0.0));
    EXPECT_FALSE(f.b_is_sphere_cross_y(circle(0.0, 3.0, 1.0), 2.0));
    EXPECT_TRUE(f.b_is_sphere_cross_y(circle(0.0, 2.5, 1.0), 2.0));
}

TEST(DiscfallPredicates, ZoneContainmentAllowsTouching)
{
    struct Case
    {
        const char *name;
        double x, y, r;
        bool inside;
    };
    // Touching a wall still counts as inside, while any overshoot or a radius wider than the zone
    // does not.
    const Case cases[] = {
        {"centre", 5, 5, 1, true},
        {"touching left wall", 1, 5, 1, true},
        {"touching right wall and top", 9, 9, 1, true},
        {"touching floor", 5, 1, 1, true},
        {"over left wall", 0.5, 5, 1, false},
        {"over top", 5, 9.5, 1, false},
        {"wider than zone", 5, 5, 6, false},
    };
    const Discfall f;
    const zone_square z = zone(0, 10, 0, 10);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(f.b_is_sphere_in_square_zone(k.x, k.y, k.r, 0, 10, 0, 10), k.inside);
        EXPECT_EQ(f.b_is_sphere_in_square_zone(circle(k.x, k.y, k.r), 0, 10, 0, 10), k.inside);
        EXPECT_EQ(f.b_is_sphere_in_square_zone(circle(k.x, k.y, k.r), z), k.inside);
    }
    // Inverted zones, with the left bound above the right or the floor above the top, contain
    // nothing.
    EXPECT_FALSE(f.b_is_sphere_in_square_zone(circle(5, 5, 1), zone(10, 0, 0, 10)));
    EXPECT_FALSE(f.b_is_sphere_in_square_zone(circle(5, 5, 1), zone(0, 10, 10, 0)));
}

TEST(DiscfallPredicates, NoneZoneCheckUsesWholeLines)
{
    struct Case
    {
        const char *name;
        double x, y, r;
        bool reaches;
    };
    // The circle reaches when it strictly crosses any of the lines x = 0, x = 10, y = 0 or y = 10
    // taken as whole lines. So a circle far to the side but level with the floor still reaches,
    // while touching a line does not.
    const Case cases[] = {
        {"centre", 5, 5, 1, false},
        {"touching floor", 5, 1, 1, false},
        {"over right wall", 9.5, 5, 1, true},
        {"over left wall", 0.5, 5, 1, true},
        {"over floor", 5, 0.5, 1, true},
        {"over top", 5, 9.5, 1, true},
        {"far beside, level with floor", 50, 0.5, 1, true},
        {"far away", 50, 50, 1, false},
    };
    const Discfall f;
    const zone_square z = zone(0, 10, 0, 10);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(f.b_is_none_zone_check_for_sphere(circle(k.x, k.y, k.r), z), k.reaches);
    }
}

} // namespace
