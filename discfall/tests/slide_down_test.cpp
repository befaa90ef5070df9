/*
 * Checks the slide-down deposition, which drops circles one by one into a rectangular zone and
 * lets each fall to the floor or onto the pile, then roll until it rests. Hand-worked cases pin
 * exact resting places. Input cases pin which circles fail and where they are reported. Random
 * profiles from deposition_profiles check the settled piles: nothing outside the zone, no
 * overlaps, support for every placed circle and input order kept. They also check that the grid
 * and full-scan searches, repeated runs and prefix runs agree bit for bit. The helpers drops,
 * arrange and expectAt build inputs, run Discfall::arrange_slide_down_2D_spheres and compare
 * centres within kNear.
 */
#include "circle_fixtures.h"
#include "deposition_profiles.h"
#include "discfall.h"
#include "slide_down_deposition.h"

#include <QPointF>
#include <QVector3D>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace circle_fixtures;
using deposition_profiles::Kind;

// Absolute tolerance for resting centres. The hand cases use coordinates between about 1 and 20,
// so it leaves room only for rounding.
constexpr double kNear = 1e-9;

// Circles of the given radii dropped at the given x, indexed by input order.
QVector<sphere_2D> drops(std::initializer_list<std::pair<double, double>> xAndRadius)
{
    QVector<sphere_2D> circles;
    for (const auto &[x, r] : xAndRadius) {
        // The fourth argument is the running index, read before the append, so class numbers
        // follow input order: the third pair gets 2. Every drop is given y 0.
        circles.append(circle(x, 0.0, r, circles.size()));
    }
    return circles;
}

QVector<sphere_2D> arrange(const QVector<sphere_2D> &circles, zone_square zone)
{
    // Runs the deposition on a new Discfall for each call, so the repeated and prefix runs below
    // are separate runs.
    return Discfall().arrange_slide_down_2D_spheres(circles, zone);
}

void expectAt(const sphere_2D &c, double x, double y)
{
    // A resting place only counts when the circle did not fail. Failed circles keep their start
    // centre.
    EXPECT_FALSE(c.failed);
    EXPECT_NEAR(c.center.x, x, kNear);
    EXPECT_NEAR(c.center.y, y, kNear);
}

TEST(SlideDownExamples, EmptyInputGivesEmptyOutput)
{
    EXPECT_TRUE(
        Discfall().fillZone2DSpheresSlideDownQt({}, QPointF(0, 0), QPointF(10, 10)).isEmpty());
}

TEST(SlideDownExamples, SingleCircleFallsToTheFloor)
{
    // Each QVector3D packs x, y and radius, and the output keeps that layout. A unit circle given
    // at height 7 comes back at y 1, on the floor of the zone from (0, 0) to (10, 10), with x and
    // radius unchanged.
    const QVector<QVector3D> out = Discfall().fillZone2DSpheresSlideDownQt(
        {QVector3D(5, 7, 1)}, QPointF(0, 0), QPointF(10, 10));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].x(), 5.0f);
    EXPECT_EQ(out[0].y(), 1.0f);
    EXPECT_EQ(out[0].z(), 1.0f);
}

TEST(SlideDownExamples, SecondEqualCircleRollsLeftOffAnEvenHit)
{
    // Both start at x 5. The second lands on top of the first, whose class number 0 is even, and
    // rolls left down to the floor at the tangent distance 2 sqrt(1 * 1) = 2, so x is 3. The float
    // output needs the looser 1e-5.
    const QVector<QVector3D> out = Discfall().fillZone2DSpheresSlideDownQt(
        {QVector3D(5, 0, 1), QVector3D(5, 0, 1)}, QPointF(0, 0), QPointF(10, 10));
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0].x(), 5.0f);
    EXPECT_EQ(out[0].y(), 1.0f);
    EXPECT_NEAR(out[1].x(), 3.0, 1e-5);
    EXPECT_NEAR(out[1].y(), 1.0, 1e-5);
}

// One hand case: the input, the zone and the expected centre of the last circle only.
struct HandCase
{
    const char *name;
    QVector<sphere_2D> circles;
    zone_square zone;
    double x;
    double y;
};

// Resting places of the last circle, from the contact geometry by hand.
TEST(SlideDownHandCases, LastCircleRestsWhereTheGeometrySays)
{
    // root3 comes from two unit circles whose centres are 2 apart with a horizontal gap of 1, so
    // their height difference is sqrt(4 - 1). In the wall case the zone is 3 wide, so the second
    // circle stops at x 2, one to the right of the first, at y 1 + root3. The cradle on circles at
    // 3 and 5 gives the same numbers at x 4.
    const double root3 = std::sqrt(3.0);
    const zone_square room = zone(0, 10, 0, 10);
    // In the floor case, a radius 3 circle at 8.4 hits the radius 0.5 circle 3.4 away, so its
    // contact centre would be at 0.5 + sqrt(3.5² - 3.4²), about 1.33, which is below y 3, and it
    // keeps the floor. The unit circle rolling off the radius 4 circle ends 2 sqrt(4 * 1) = 4 to
    // its right. The radius 2 circle at 5 reaches x 7, where the unit circle at 8 starts, so that
    // one falls straight down.
    const HandCase cases[] = {
        {"lands right of the hit and rolls right", drops({{5, 1}, {5.5, 1}}), room, 7, 1},
        {"lands left of the hit and rolls left", drops({{5, 1}, {4.5, 1}}), room, 3, 1},
        {"odd class number on the hit rolls right", drops({{1, 1}, {5, 1}, {5, 1}}), room, 7, 1},
        {"stops against the right wall", drops({{1, 1}, {1.5, 1}}), zone(0, 3, 0, 10), 2,
         1 + root3},
        {"sits in the cradle of two circles", drops({{3, 1}, {5, 1}, {4.2, 1}}), room, 4,
         1 + root3},
        {"a column touched only at its edge is empty", drops({{5, 2}, {8, 1}}), room, 8, 1},
        {"a zone below zero works like one above", drops({{5, 1}, {5, 1}}), zone(0, 10, -20, -10),
         3, -19},
        {"a landing that would sink below the floor stays on the floor",
         drops({{5, 0.5}, {8.4, 3}}), zone(0, 12, 0, 10), 8.4, 3},
        {"a small circle rests on the floor against a big one", drops({{5, 4}, {6, 1}}),
         zone(0, 12, 0, 10), 5 + 4, 1},
        // The floor place beside the hit is 0.02 too narrow: the neighbour is met first.
        {"a floor place that overlaps a neighbour becomes the cradle on both",
         drops({{10, 1}, {6.02, 1}, {9.5, 1}}), zone(0, 20, 0, 20), 8.01,
         1 + std::sqrt(4 - 1.99 * 1.99)},
        // The floor place beside the hit lies 0.01 beyond the wall: the wall is met first.
        {"a floor place beyond the wall becomes the wall rest", drops({{2.99, 1}, {2.5, 1}}),
         zone(0, 20, 0, 20), 1, 1 + std::sqrt(4 - 1.99 * 1.99)},
    };
    // Every input must come back as one output, but only the last circle's centre is checked.
    for (const HandCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<sphere_2D> out = arrange(c.circles, c.zone);
        ASSERT_EQ(out.size(), c.circles.size());
        expectAt(out.last(), c.x, c.y);
    }
}

// Rolling off a circle that rests on the floor ends on the floor beside it, at the
// tangent distance 2 sqrt(R r) from its centre, whatever the rounding of the orbit.
TEST(SlideDownHandCases, RollingOffAFloorCircleEndsOnTheFloorBesideIt)
{
    // The hit circle rests on the floor at x 10. The second drops dropOffset away from it, and the
    // sign of the offset picks the side it rolls to.
    struct Case
    {
        double hitRadius;
        double r;
        double dropOffset;
    };
    const Case cases[] = {{0.5, 0.7, 0.1},  {0.7, 0.3, 0.3},   {1.0, 0.5, 0.1},
                          {1.0, 0.3, -0.2}, {0.5, 1.7, -0.45}, {1.0, 1.7, -0.2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hitRadius << " " << c.r << " " << c.dropOffset);
        const QVector<sphere_2D> out =
            arrange(drops({{10, c.hitRadius}, {10 + c.dropOffset, c.r}}), zone(0, 20, 0, 20));
        // With both circles on the floor, the centres are R + r apart and differ by R - r in
        // height. The squared horizontal gap is therefore (R + r)² - (R - r)² = 4 R r; for radii
        // 1.0 and 0.5 the gap is sqrt(2).
        const double side = 2 * std::sqrt(c.hitRadius * c.r);
        expectAt(out[1], c.dropOffset > 0 ? 10 + side : 10 - side, c.r);
    }
}

TEST(SlideDownInput, OutOfRangeXIsClampedToTheWalls)
{
    // The x of -3 is moved to 1 and the x of 50 to 9, one radius inside each wall, before the
    // fall.
    const QVector<sphere_2D> out = arrange(drops({{-3, 1}, {50, 1}}), zone(0, 10, 0, 10));
    expectAt(out[0], 1, 1);
    expectAt(out[1], 9, 1);
}

TEST(SlideDownInput, UnplaceableCirclesFailWhereTheyStartAndStayOutOfThePile)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char *name;
        sphere_2D circle;
        zone_square zone;
    };
    // Wider means a diameter of 11 in a width of 10; taller means a diameter of 3 in a height of
    // 2.5.
    const Case cases[] = {
        {"zero radius", circle(5, 2, 0), zone(0, 10, 0, 10)},
        {"negative radius", circle(5, 2, -1), zone(0, 10, 0, 10)},
        {"x not a number", circle(nan, 2, 1), zone(0, 10, 0, 10)},
        {"y infinite", circle(5, inf, 1), zone(0, 10, 0, 10)},
        {"radius infinite", circle(5, 2, inf), zone(0, 10, 0, 10)},
        {"wider than the zone", circle(5, 2, 5.5), zone(0, 10, 0, 20)},
        {"taller than the zone", circle(5, 2, 1.5), zone(0, 10, 0, 2.5)},
        {"inverted zone", circle(5, 2, 1), zone(10, 0, 0, 10)},
        {"zone bound not finite", circle(5, 2, 1), zone(0, inf, 0, 10)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A second circle at the same x, with radius 0.5 and class 1. The size check shows that a
        // failure neither drops nor ends the output.
        sphere_2D follower = circle(c.circle.center.x, 0, 0.5, 1);
        const QVector<sphere_2D> out = arrange({c.circle, follower}, c.zone);
        ASSERT_EQ(out.size(), 2);
        EXPECT_TRUE(out[0].failed);
        // A NaN x must stay NaN. Comparing the values could not show that, since NaN never
        // compares equal.
        EXPECT_EQ(std::isnan(out[0].center.x), std::isnan(c.circle.center.x));
        // When x is finite, the whole start centre must come back unchanged, an infinite y
        // included. The radius must come back in every case.
        if (std::isfinite(c.circle.center.x)) {
            EXPECT_EQ(out[0].center.x, c.circle.center.x);
            EXPECT_EQ(out[0].center.y, c.circle.center.y);
        }
        EXPECT_EQ(out[0].radius, c.circle.radius);
    }
    // The follower of a failed circle falls straight to the floor: the failure is not in the pile.
    const QVector<sphere_2D> out =
        arrange({circle(5, 2, 0), circle(5, 0, 1, 1)}, zone(0, 10, 0, 10));
    expectAt(out[1], 5, 1);
}

TEST(SlideDownStart, StartBesideAHighCircleKeepsItsColumn)
{
    // The big circle fills the band at the top, but the start does not touch it.
    const QVector<sphere_2D> out = arrange(drops({{2, 2}, {7, 1}}), zone(0, 10, 0, 4));
    // The centres are 5 apart against a radius sum of 3, so the circle falls in its own column to
    // the floor.
    expectAt(out[1], 7, 1);
}

TEST(SlideDownStart, StartOnAHighCircleMovesToTheFirstFreePlaceFromTheRight)
{
    // The radius 2 circle at 5 fills the 4-high zone from x 3 to x 7. The start at 5 overlaps it,
    // and the first free place scanning from the right is against the wall, at x 9.
    const QVector<sphere_2D> out = arrange(drops({{5, 2}, {5, 1}}), zone(0, 10, 0, 4));
    expectAt(out[1], 9, 1);
}

TEST(SlideDownStart, NoFreePlaceOnTheStartRowFailsAtTheStart)
{
    // Three circles fill the width up to the top; the fourth has nowhere to start.
    const QVector<sphere_2D> out =
        arrange(drops({{2, 2}, {6, 2}, {10, 2}, {6, 1}}), zone(0, 12, 0, 4));
    expectAt(out[0], 2, 2);
    expectAt(out[1], 6, 2);
    expectAt(out[2], 10, 2);
    EXPECT_TRUE(out[3].failed);
    // The failed circle is reported at its start: its own x, and y 3, which is the zone top 4 less
    // its radius.
    EXPECT_EQ(out[3].center.x, 6.0);
    EXPECT_EQ(out[3].center.y, 3.0);
}

TEST(SlideDownEntry, QtEntryKeepsOrderAndRadiiAndReportsFailures)
{
    // Index 3 finds no start place, as in the previous test. Index 4 settles. Index 5 has zero
    // radius.
    const QVector<QVector3D> in = {QVector3D(2, 0, 2), QVector3D(6, 0, 2),    QVector3D(10, 0, 2),
                                   QVector3D(6, 0, 1), QVector3D(3, 9, 0.3f), QVector3D(8, 0, 0)};
    // The 42 must be replaced, not appended to: the list ends up holding only the failed indices.
    QVector<int> failed{42};
    const QVector<QVector3D> out =
        Discfall().fillZone2DSpheresSlideDownQt(in, QPointF(0, 0), QPointF(12, 4), failed);
    ASSERT_EQ(out.size(), in.size());
    for (int i = 0; i < in.size(); ++i) {
        // z carries the radius through, for failed circles too.
        EXPECT_EQ(out[i].z(), in[i].z());
    }
    EXPECT_EQ(failed, (QVector<int>{3, 5}));
    // The overload without a failure list must give the same positions.
    EXPECT_EQ(Discfall().fillZone2DSpheresSlideDownQt(in, QPointF(0, 0), QPointF(12, 4)), out);
}

TEST(SlideDownSettle, EmptyPileGoesToTheFloorWhateverTheStart)
{
    const zone_square room = zone(0, 10, 0, 10);
    for (const bool fromTop : {true, false}) {
        // With no pile, both start modes give the floor below the start x: y 1 for a unit circle.
        expectAt(Discfall().return_Emin_2D_sphere({}, circle(4, 6, 1), room, fromTop), 4, 1);
    }
}

TEST(SlideDownSettle, StartFromOwnHeightOrFromTheTop)
{
    // The start at (5, 2.5) is 1.5 from the resting unit circle at (5, 1), less than the radius
    // sum 2, so from its own height it overlaps.
    const QVector<sphere_2D> pile = {circle(5, 1, 1)};
    const zone_square room = zone(0, 10, 0, 10);
    // From its own height the start overlaps the pile and moves right to the wall.
    expectAt(Discfall().return_Emin_2D_sphere(pile, circle(5, 2.5, 1), room, false), 9, 1);
    // From the top it lands on the circle and rolls right off its odd class number.
    expectAt(Discfall().return_Emin_2D_sphere(pile, circle(5, 2.5, 1), room, true), 7, 1);
}

TEST(CleanPosition, FirstClearPointFromAToBWins)
{
    const Discfall discfall;
    const QVector<sphere_2D> set = {circle(0, 0, 1)};
    struct Case
    {
        const char *name;
        dpoint a;
        dpoint b;
        int n;
        bool found;
        double x;
    };
    // In the skipped-overlap case, (1, 0) overlaps and (2, 0), at distance 2, is found, so points
    // between a and b are tried. n 0 tries only a. A negative n tries nothing, even a clear a such
    // as (4, 0).
    const Case cases[] = {
        {"tangent counts as clear", dpoint(2, 0), dpoint(-2, 0), 4, true, 2},
        {"first overlap skipped", dpoint(1, 0), dpoint(4, 0), 3, true, 2},
        {"n zero tests only a", dpoint(1, 0), dpoint(4, 0), 0, false, 9},
        {"negative n tests nothing", dpoint(4, 0), dpoint(5, 0), -1, false, 9},
        {"same centre is not clear", dpoint(0, 0), dpoint(0, 0), 2, false, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sphere_2D moving = circle(9, 9, 1);
        EXPECT_EQ(discfall.isCleanPosExists(set, &moving, c.a, c.b, c.n), c.found);
        // On success the moving circle is moved to the clear point; otherwise it stays at (9, 9).
        EXPECT_EQ(moving.center.x, c.x);
        EXPECT_EQ(moving.center.y, c.found ? 0.0 : 9.0);
    }
}

// Invariants over reproducible random piles.

struct PileCheck
{
    // Counts of circles breaking each pile rule. A failed circle counts only towards failed, and
    // towards notFinite if its centre is not finite.
    int failed = 0;
    int overlaps = 0;
    int outside = 0;
    int notFinite = 0;
    int unsupported = 0;
};

bool touches(const sphere_2D &a, const sphere_2D &b)
{
    const double gap = distance(a.center, b.center) - (a.radius + b.radius);
    // The tolerance is relative to the radius sum, so large and small circles get the same
    // relative slack.
    return std::abs(gap) <= 1e-7 * (a.radius + b.radius);
}

PileCheck check(const QVector<sphere_2D> &out, zone_square zone)
{
    // The allowed overshoot past a wall scales with the larger zone side: 1e-8 for a zone 10 wide.
    const double slack = 1e-9 * std::max(zone.X2() - zone.X1(), zone.Y2() - zone.Y1());
    const double touch = 1e-7;
    PileCheck result;
    for (int i = 0; i < out.size(); ++i) {
        const sphere_2D &c = out[i];
        if (!std::isfinite(c.center.x) || !std::isfinite(c.center.y)) {
            ++result.notFinite;
        }
        if (c.failed) {
            ++result.failed;
            continue;
        }
        const double r = c.radius;
        if (c.center.x - r < zone.X1() - slack || c.center.x + r > zone.X2() + slack
            || c.center.y - r < zone.Y1() - slack || c.center.y + r > zone.Y2() + slack) {
            ++result.outside;
        }
        int contacts = 0;
        for (int j = 0; j < out.size(); ++j) {
            // Failed circles are not part of the pile, so they neither block nor support others.
            if (j == i || out[j].failed) {
                continue;
            }
            const double d = distance(c.center, out[j].center);
            // Each pair is counted once, by its later circle. The 1e-9 shrink keeps touching
            // circles from counting as overlaps.
            if (j < i && d < (r + out[j].radius) * (1 - 1e-9)) {
                ++result.overlaps;
            }
            // Only earlier circles can support a circle, because the output follows input order
            // and later circles came after it settled.
            if (j < i && touches(c, out[j])) {
                ++contacts;
            }
        }
        const bool onFloor = std::abs(c.center.y - r - zone.Y1()) <= touch * r;
        const bool onWall = std::abs(c.center.x - r - zone.X1()) <= touch * r
                            || std::abs(c.center.x + r - zone.X2()) <= touch * r;
        // A circle is held if it rests on the floor, leans on a wall and one earlier circle, or
        // sits on two earlier circles.
        if (!(onFloor || (onWall && contacts >= 1) || contacts >= 2)) {
            ++result.unsupported;
        }
    }
    return result;
}

void expectSameBits(const QVector<sphere_2D> &a, const QVector<sphere_2D> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        // memcmp compares bits, so -0 and 0 differ and identical NaNs match, unlike EXPECT_EQ on
        // doubles.
        EXPECT_EQ(std::memcmp(&a[i].center.x, &b[i].center.x, sizeof(double)), 0) << i;
        EXPECT_EQ(std::memcmp(&a[i].center.y, &b[i].center.y, sizeof(double)), 0) << i;
        EXPECT_EQ(a[i].failed, b[i].failed) << i;
    }
}

class RandomPiles : public ::testing::TestWithParam<Kind>
{
};

// Besides the default seed, seeds on which passed-over resting places (a floor place
// overlapping a neighbour or beyond a wall) once left pockets that every later circle
// failed in, up to a fifth of a roomy zone.
TEST_P(RandomPiles, SettledPileIsSoundAndInInputOrder)
{
    for (const std::uint64_t seed : {12345u, 1009u, 1011u, 1035u, 1042u}) {
        SCOPED_TRACE(seed);
        const auto profile = deposition_profiles::make(GetParam(), 300, seed);
        const QVector<sphere_2D> out = arrange(profile.circles, profile.zone);
        ASSERT_EQ(out.size(), profile.circles.size());
        for (int i = 0; i < out.size(); ++i) {
            // Class number i at position i, with unchanged radii, shows the output keeps input
            // order.
            EXPECT_EQ(out[i].class_number, i);
            EXPECT_EQ(out[i].radius, profile.circles[i].radius);
        }
        const PileCheck result = check(out, profile.zone);
        EXPECT_EQ(result.notFinite, 0);
        EXPECT_EQ(result.outside, 0);
        EXPECT_EQ(result.overlaps, 0);
        EXPECT_EQ(result.unsupported, 0);
        if (GetParam() == Kind::OverFilled) {
            // An over-filled zone must fail more than half its circles; the other profiles at most
            // 2 percent, which is 6 of 300 in integer division.
            EXPECT_GT(result.failed, out.size() / 2);
        } else {
            EXPECT_LE(result.failed, out.size() * 2 / 100);
        }
    }
}

// In this pile a circle rolls past a wall before it restarts; restarted from there it
// would fall outside the zone and fail.
TEST(SlideDownRestart, RestartsStartBetweenTheWalls)
{
    const auto profile = deposition_profiles::make(Kind::RoomySquare, 120, 25);
    SlideDownDeposition deposition;
    const QVector<sphere_2D> out = deposition.arrange(profile.circles, profile.zone);
    // A positive restart count shows that the restart path ran in this pile.
    EXPECT_GT(deposition.counters().restarts, 0);
    const PileCheck result = check(out, profile.zone);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(result.outside, 0);
    EXPECT_EQ(result.overlaps, 0);
}

TEST_P(RandomPiles, GridSearchMatchesFullScanBitForBit)
{
    for (const std::uint64_t seed : {12345u, 777u}) {
        SCOPED_TRACE(seed);
        const auto profile = deposition_profiles::make(GetParam(), 300, seed);
        // Both runs use the same pi value and profile and differ only in the pile search. They
        // must give the same bits and counters, and the grid must make fewer pair tests.
        SlideDownDeposition grid(3.1415926, SlideDownDeposition::PileSearch::Grid);
        SlideDownDeposition scan(3.1415926, SlideDownDeposition::PileSearch::FullScan);
        expectSameBits(grid.arrange(profile.circles, profile.zone),
                       scan.arrange(profile.circles, profile.zone));
        EXPECT_EQ(grid.counters().restarts, scan.counters().restarts);
        EXPECT_EQ(grid.counters().rollingSteps, scan.counters().rollingSteps);
        EXPECT_EQ(grid.counters().failed, scan.counters().failed);
        EXPECT_LT(grid.counters().pairTests, scan.counters().pairTests);
    }
}

TEST_P(RandomPiles, PlacedCirclesStayWhenMoreAreAddedAndRunsRepeat)
{
    const auto profile = deposition_profiles::make(GetParam(), 120);
    const QVector<sphere_2D> all = arrange(profile.circles, profile.zone);
    expectSameBits(arrange(profile.circles, profile.zone), all);
    const QVector<sphere_2D> prefix = arrange(profile.circles.mid(0, 70), profile.zone);
    // A prefix of 70 settles exactly as the first 70 of the full run, so later circles never move
    // earlier ones.
    expectSameBits(prefix, all.mid(0, 70));
}

INSTANTIATE_TEST_SUITE_P(Profiles, RandomPiles,
                         ::testing::Values(Kind::RoomySquare, Kind::NarrowTall, Kind::EqualRadii,
                                           Kind::OverFilled),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             // Names each instance after its profile kind.
                             return std::string(deposition_profiles::name(info.param));
                         });

} // namespace
