/*
 * Tests Discfall's set helpers. isCrossed and isCovered test one circle against each member of a
 * set, and cutSphereSeries selects members by an inclusive index range or by overlap with a zone.
 * gravityESum and areaSum total the energy or area over a set, and areaSum also gives a zone's
 * area.
 */
#include "circle_fixtures.h"
#include "discfall.h"

#include <gtest/gtest.h>

namespace {

using namespace circle_fixtures;

TEST(DiscfallSets, CrossedNeedsTwoCommonPoints)
{
    const Discfall f;
    const QVector<sphere_2D> set = {circle(0, 0, 1), circle(10, 0, 1)};
    // An empty set is neither crossed nor covered.
    EXPECT_FALSE(f.isCrossed({}, circle(0, 0, 1)));
    EXPECT_TRUE(f.isCrossed(set, circle(11, 1, 1)));
    EXPECT_FALSE(f.isCrossed(set, circle(12, 0, 1)));   // tangent
    EXPECT_FALSE(f.isCrossed(set, circle(10, 0, 0.5))); // inside
    EXPECT_FALSE(f.isCrossed(set, circle(0, 0, 1)));    // identical
}

TEST(DiscfallSets, CoveredWhenCentreCloserThanLargerRadius)
{
    const Discfall f;
    const QVector<sphere_2D> set = {circle(0, 0, 1), circle(10, 0, 3)};
    EXPECT_FALSE(f.isCovered({}, circle(0, 0, 1)));
    // Covered means the centre distance is strictly below the larger radius: 2.5 < 3 here, while 3
    // in the next case is not.
    EXPECT_TRUE(f.isCovered(set, circle(12.5, 0, 1)));
    EXPECT_TRUE(f.isCovered(set, circle(0, 1.5, 2)));
    EXPECT_FALSE(f.isCovered(set, circle(13, 0, 1)));
    EXPECT_FALSE(f.isCovered(set, circle(5, 0, 1)));
}

TEST(DiscfallSets, CutByIndexRange)
{
    struct Case
    {
        int i, j;
        QVector<int> expected;
    };
    // The range i..j is inclusive; i above j, a negative index, or j past the end gives an empty
    // result.
    const Case cases[] = {
        {2, 2, {2}}, {0, 3, {0, 1, 2, 3}}, {1, 2, {1, 2}}, {3, 2, {}}, {-1, 0, {}}, {0, 4, {}},
    };
    const Discfall f;
    const QVector<sphere_2D> set = {circle(0, 0, 1, 0), circle(1, 0, 1, 1), circle(2, 0, 1, 2),
                                    circle(3, 0, 1, 3)};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.i << ".." << k.j);
        EXPECT_EQ(classes(f.cutSphereSeries(set, k.i, k.j)), k.expected);
    }
    EXPECT_TRUE(f.cutSphereSeries(QVector<sphere_2D>(), 0, 0).isEmpty());
}

TEST(DiscfallSets, CutByZoneKeepsOverlappingMembersInOrder)
{
    const Discfall f;
    const QVector<sphere_2D> set = {
        circle(5, 5, 1, 0),    // inside
        circle(-0.5, 5, 1, 1), // overlaps the left bound
        circle(-1, 5, 1, 2),   // touches the left bound from outside
        circle(5, 11, 1, 3),   // touches the top from outside
        circle(5, 10.5, 1, 4), // overlaps the top
        circle(20, 5, 1, 5),   // far right
        circle(5, -0.9, 1, 6), // overlaps the floor
    };
    // Partial overlap with the zone is enough, while touching from outside is not, and input order
    // is kept.
    EXPECT_EQ(classes(f.cutSphereSeries(set, zone(0, 10, 0, 10))), QVector<int>({0, 1, 4, 6}));
    EXPECT_TRUE(f.cutSphereSeries(QVector<sphere_2D>(), zone(0, 10, 0, 10)).isEmpty());
}

TEST(DiscfallSets, GravityAndAreaSums)
{
    const Discfall f;
    EXPECT_EQ(f.gravityESum({}), 0.0);
    EXPECT_EQ(f.areaSum(QVector<sphere_2D>()), 0.0);
    // Density 1000 times g times the summed centre heights, 2 + 3 = 5.
    EXPECT_DOUBLE_EQ(f.gravityESum({circle(0, 2, 1), circle(0, 3, 1)}), 1000.0 * 9.8 * 5.0);
    EXPECT_EQ(f.areaSum({circle(0, 0, 1)}), 3.1415926);
    EXPECT_EQ(f.areaSum({circle(0, 0, 1), circle(0, 0, 2)}), 3.1415926 + 3.1415926 * 4.0);
}

TEST(DiscfallSets, AreaSumRoundsRadiusAndSquareToSinglePrecision)
{
    const Discfall f;
    // 0.1 is not a float; its float square differs from the double one.
    const float r = 0.1f;
    // The expected area is pi times the float-rounded square of the float radius.
    const float square = static_cast<float>(static_cast<double>(r) * static_cast<double>(r));
    EXPECT_EQ(f.areaSum({circle(0, 0, 0.1)}), 3.1415926 * static_cast<double>(square));
    EXPECT_NE(f.areaSum({circle(0, 0, 0.1)}), 3.1415926 * 0.1 * 0.1);
}

TEST(DiscfallSets, ZoneAreaIsAbsolute)
{
    const Discfall f;
    // Width and height are taken as absolute values, so swapped bounds still give 4 times 3.
    EXPECT_EQ(f.areaSum(zone(0, 4, 0, 3)), 12.0);
    EXPECT_EQ(f.areaSum(zone(4, 0, 0, 3)), 12.0);
    EXPECT_EQ(f.areaSum(zone(0, 4, 3, 0)), 12.0);
}

} // namespace
