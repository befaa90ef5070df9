/*
 * Tests the helpers that pick circles out of a set relative to a target circle. The x-zone finder
 * keeps members whose horizontal extent overlaps the target's. The ring finder keeps members
 * within a gap band outside a ring on a chosen side and tracks the nearest. The distance ranker
 * orders members by one of three distance measures, and mirel_rank sorts a list of numbers. Each
 * object is filled by acquire and reports valid; results come both as circles and as indices into
 * the input, and clear, initialize or WARN_wrong_input empty it.
 */
#include "arrange_circles_by_distance.h"
#include "circle_fixtures.h"
#include "find_affected_particles_by_round.h"
#include "find_affected_particles_by_x_zone.h"
#include "mirel_rank.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace circle_fixtures;

TEST(ColumnFinder, TakesOverlappingExtentsOnly)
{
    // The target spans x in [-1, 1]. Members 1 and 3 only touch that span at x = 1 and are left
    // out, so the overlap must be strict. Heights play no part.
    const QVector<sphere_2D> set = {
        circle(0, 50, 1, 10),    // right above
        circle(2, -9, 1, 11),    // extents touch: (2)^2 = (1 + 1)^2
        circle(-1.5, 0, 1, 12),  // overlaps from the left
        circle(1.5, 3, 0.5, 13), // touches from the right with another radius
        circle(2.5, 0, 2, 14),   // large neighbour overlaps
    };
    find_affected_particles_by_x_zone finder;
    finder.acquire(set, circle(0, 100, 1));
    ASSERT_TRUE(finder.valid());
    // Indices are returned in input order.
    EXPECT_EQ(finder.Affected_particles_num(), QVector<int>({0, 2, 4}));
    // The class numbers set in the fixtures show that the returned circles are the matching input
    // ones.
    EXPECT_EQ(classes(finder.Affected_particles()), QVector<int>({10, 12, 14}));

    // WARN_wrong_input drops both result lists and clears the valid flag.
    finder.WARN_wrong_input();
    EXPECT_FALSE(finder.valid());
    EXPECT_TRUE(finder.Affected_particles().isEmpty());
    EXPECT_TRUE(finder.Affected_particles_num().isEmpty());
}

TEST(ColumnFinder, NothingFoundIsNotValid)
{
    find_affected_particles_by_x_zone finder;
    // A search that finds at least one member is valid.
    finder.acquire({circle(0, 0, 1)}, circle(0, 5, 1));
    EXPECT_TRUE(finder.valid());
    // A search that finds nothing is not valid and also discards the previous result.
    finder.acquire({circle(5, 0, 1)}, circle(0, 5, 1));
    EXPECT_FALSE(finder.valid());
    EXPECT_TRUE(finder.Affected_particles_num().isEmpty());
    // An empty input set is not valid.
    finder.acquire({}, circle(0, 5, 1));
    EXPECT_FALSE(finder.valid());
    finder.acquire({circle(0, 0, 1)}, circle(0, 5, 1));
    // clear resets a valid result.
    finder.clear();
    EXPECT_FALSE(finder.valid());
}

// Ring about (0, 0) with R = 1 and a target of radius 0.5: a member of radius 1
// is taken when its centre lies at a distance in [2, 3).
QVector<sphere_2D> ringSet()
{
    // Each gap is the centre distance minus R minus the member radius. The band's upper bound 3
    // equals R plus the member radius plus the target diameter 1. Member 5, at distance 1, lies
    // inside the lower bound and is never taken.
    return {
        circle(2.5, 0, 1, 0),    // right, gap 0.5
        circle(-2, 0, 1, 1),     // left, gap 0 (inner edge included)
        circle(0, 3, 1, 2),      // above, outer edge excluded
        circle(0, 2.2, 1, 3),    // above, gap 0.2
        circle(1.2, 1.6, 1, 4),  // right, gap 0
        circle(-1, 0, 1, 5),     // overlaps the ring circle
        circle(-2.9, 0.1, 1, 6), // left, gap about 0.9
    };
}

TEST(RingFinder, SideSelectsMembers)
{
    struct Case
    {
        const char *name;
        int side;
        QVector<int> found;
        int nearest;
    };
    // Left takes members with x < 0, right those with x > 0, and side 0 only member 3 at x = 0.
    // The nearest is the found member with the smallest gap: 0 beats 0.9 on the left, and 0 beats
    // 0.5 on the right.
    const Case cases[] = {
        {"left", -1, {1, 6}, 1},
        {"right", 1, {0, 4}, 4},
        {"straight above", 0, {3}, 3},
        {"unknown side acts as 0", 7, {3}, 3},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        find_affected_particles_by_round finder;
        finder.acquire(ringSet(), circle(0, 10, 0.5), dpoint(0, 0), 1.0, k.side);
        ASSERT_TRUE(finder.valid());
        EXPECT_EQ(finder.Affected_particles_num(), k.found);
        EXPECT_EQ(classes(finder.Affected_particles()), k.found);
        // nearest_particle_num is an index into the input, and it equals the class number here
        // only because the fixtures number members in order.
        EXPECT_EQ(finder.nearest_particle_num(), k.nearest);
        EXPECT_EQ(finder.nearest_particle().Class_number(), k.nearest);
    }
}

TEST(RingFinder, EqualGapsGoToTheFirstMember)
{
    // Both right of the centre at gap exactly 0.
    const QVector<sphere_2D> set = {circle(2, 0, 1, 0), circle(0, 9, 1, 1), circle(2, 0, 1, 2)};
    find_affected_particles_by_round finder;
    // Member 1 lies straight above the centre and so is not on the right; members 0 and 2 are
    // identical circles with gap exactly 0.
    finder.acquire(set, circle(0, 10, 0.5), dpoint(0, 0), 1.0, 1);
    EXPECT_EQ(finder.Affected_particles_num(), QVector<int>({0, 2}));
    // The tie goes to member 0, so the nearest is replaced only by a strictly smaller gap.
    EXPECT_EQ(finder.nearest_particle_num(), 0);
}

TEST(RingFinder, NearestOutlivesAnEmptySearchUntilClear)
{
    find_affected_particles_by_round finder;
    // Before any search the nearest is index 0 and a default circle of radius 0 and density 1000.
    EXPECT_EQ(finder.nearest_particle_num(), 0);
    EXPECT_EQ(finder.nearest_particle().Raduis(), 0.0);
    EXPECT_EQ(finder.nearest_particle().Density(), 1000.0);

    finder.acquire(ringSet(), circle(0, 10, 0.5), dpoint(0, 0), 1.0, -1);
    // This search finds nothing, yet the nearest from the previous search (member 1 at x = -2)
    // survives it.
    finder.acquire({circle(50, 0, 1)}, circle(0, 10, 0.5), dpoint(0, 0), 1.0, -1);
    EXPECT_FALSE(finder.valid());
    EXPECT_TRUE(finder.Affected_particles().isEmpty());
    EXPECT_EQ(finder.nearest_particle_num(), 1);
    EXPECT_EQ(finder.nearest_particle().Center().x, -2.0);

    // Only clear resets the nearest to its defaults.
    finder.clear();
    EXPECT_FALSE(finder.valid());
    EXPECT_EQ(finder.nearest_particle_num(), 0);
    EXPECT_EQ(finder.nearest_particle().Raduis(), 0.0);
}

// Target of radius 1 above members A (0, 0, 1), B (4, 0, 1), C (1, 0, 0.5):
// lifted to (0, 3); centre distances 3, 5 and sqrt(10).
TEST(DistanceRanking, ModesAndDirections)
{
    struct Case
    {
        const char *name;
        int mode;
        bool rank;
        QVector<int> order;
    };
    // Mode 0 ranks by centre distance: 3, 5 and about 3.16. Mode 1 adds the member radius, which
    // moves C (about 3.66) ahead of A (4). Mode -1 subtracts the radii, which keeps A ahead of C.
    // Setting rank to true gives farthest first.
    const Case cases[] = {
        {"centres, nearest first", 0, false, {0, 2, 1}},
        {"centres, farthest first", 0, true, {1, 2, 0}},
        {"outer, nearest first", 1, false, {2, 0, 1}},
        {"outer, farthest first", 1, true, {1, 0, 2}},
        {"gaps, nearest first", -1, false, {0, 2, 1}},
        {"gaps, farthest first", -1, true, {1, 2, 0}},
    };
    // The highest top is at y = 1, so the target is lifted by 2 r = 2 to (0, 3), keeping its x;
    // its given height of -50 does not enter.
    const QVector<sphere_2D> set = {circle(0, 0, 1, 20), circle(4, 0, 1, 21),
                                    circle(1, 0, 0.5, 22)};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        arrange_circles_by_distance ranking;
        ranking.acquire(set, circle(0, -50, 1), k.rank, k.mode);
        ASSERT_TRUE(ranking.valid());
        EXPECT_EQ(ranking.Ranked_original_class(), k.order);
        QVector<int> expectedClasses;
        for (int i : k.order) {
            expectedClasses.append(20 + i);
        }
        EXPECT_EQ(classes(ranking.Ranked_particles()), expectedClasses);
    }
}

TEST(DistanceRanking, TiesGoToTheLaterMember)
{
    const QVector<sphere_2D> set = {circle(-4, 0, 1), circle(4, 0, 1)};
    for (bool rank : {false, true}) {
        SCOPED_TRACE(rank);
        arrange_circles_by_distance ranking;
        ranking.acquire(set, circle(0, 0, 1), rank, 0);
        // Equal distances put the later member first in both directions.
        EXPECT_EQ(ranking.Ranked_original_class(), QVector<int>({1, 0}));
    }
}

TEST(DistanceRanking, LiftedTargetStaysAtZeroAboveLowSets)
{
    // Tops below -2 r_t: at height 0 the member at (7, -5.5) is nearer than the one
    // at (0, -10); at the unclamped height -2.5 it would not be.
    const QVector<sphere_2D> set = {circle(0, -10, 1), circle(7, -5.5, 1)};
    arrange_circles_by_distance ranking;
    ranking.acquire(set, circle(0, 99, 1), false, 0);
    // From the clamped height 0, member 1 is at sqrt(79.25), about 8.9, and member 0 at 10. From
    // -2.5 they would be about 7.6 and 7.5.
    EXPECT_EQ(ranking.Ranked_original_class(), QVector<int>({1, 0}));
}

TEST(DistanceRanking, RejectsEmptySetAndUnknownMode)
{
    arrange_circles_by_distance ranking;
    ranking.acquire({}, circle(0, 0, 1), false, 0);
    EXPECT_FALSE(ranking.valid());
    ranking.acquire({circle(0, 0, 1)}, circle(0, 0, 1), false, 0);
    EXPECT_TRUE(ranking.valid());
    // Any mode other than -1, 0 and 1 makes the result invalid and leaves both lists empty.
    ranking.acquire({circle(0, 0, 1)}, circle(0, 0, 1), false, 2);
    EXPECT_FALSE(ranking.valid());
    EXPECT_TRUE(ranking.Ranked_particles().isEmpty());
    EXPECT_TRUE(ranking.Ranked_original_class().isEmpty());
    ranking.acquire({circle(0, 0, 1)}, circle(0, 0, 1), false, -2);
    EXPECT_FALSE(ranking.valid());
    ranking.acquire({circle(0, 0, 1)}, circle(0, 0, 1), false, 1);
    ranking.WARN_wrong_input();
    EXPECT_FALSE(ranking.valid());
}

TEST(DistanceRanking, AllGapsNegativeStillRanksEveryMember)
{
    // A negative target radius keeps every gap below 0, so no gap reaches the
    // largest's start value: the ranking is headed by member 0 and stays complete.
    const QVector<sphere_2D> set = {circle(0, 0, 10), circle(3, 0, 10), circle(-1, 0, 10)};
    arrange_circles_by_distance ranking;
    ranking.acquire(set, circle(0, 0, -1), true, -1);
    ASSERT_TRUE(ranking.valid());
    const QVector<int> order = ranking.Ranked_original_class();
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order.front(), 0);
    // The order comes back as the input order.
    EXPECT_EQ(order, QVector<int>({0, 1, 2}));
}

TEST(MirelRank, SortsCopiesAndKeepsListForShortInput)
{
    mirel_rank rank;
    EXPECT_TRUE(rank.ranked().isEmpty());
    // A single value is not sorted, and the list stays empty.
    rank.acquire({5.0}, true);
    EXPECT_TRUE(rank.ranked().isEmpty());
    // true sorts ascending and false sorts descending.
    rank.acquire({3.0, 1.0, 2.0}, true);
    EXPECT_EQ(rank.ranked(), QVector<double>({1.0, 2.0, 3.0}));
    rank.acquire({3.0, 1.0, 2.0}, false);
    EXPECT_EQ(rank.ranked(), QVector<double>({3.0, 2.0, 1.0}));
    // Input with fewer than two values keeps the previous sorted list instead of replacing it.
    rank.acquire({5.0}, true);
    EXPECT_EQ(rank.ranked(), QVector<double>({3.0, 2.0, 1.0}));
    rank.acquire({}, true);
    EXPECT_EQ(rank.ranked(), QVector<double>({3.0, 2.0, 1.0}));
    rank.acquire({2.0, -1.0, 2.0, 0.5}, true);
    // Duplicates are kept, and negative values sort normally.
    EXPECT_EQ(rank.ranked(), QVector<double>({-1.0, 0.5, 2.0, 2.0}));
    // initialize empties the list.
    rank.initialize();
    EXPECT_TRUE(rank.ranked().isEmpty());
}

TEST(MirelRank, NotANumberGoesLast)
{
    mirel_rank rank;
    // In a descending sort the NaN ends up last, after both numbers.
    rank.acquire({2.0, std::nan(""), 1.0}, false);
    const QVector<double> sorted = rank.ranked();
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_EQ(sorted[0], 2.0);
    EXPECT_EQ(sorted[1], 1.0);
    EXPECT_TRUE(std::isnan(sorted[2]));
}

} // namespace
