/*
 * Tests Discfall's random draws and circle generation. random_start_point and random_diameter
 * return a value on a 10000-step grid in (lo, hi]. Before each draw they reseed the C library
 * generator from the current second and seed_counter, which each draw advances. generate_spheres
 * builds circles inside a zone from such values. Because the seed depends on the clock, the tests
 * that compare draws run within one calendar second through withinOneSecond.
 */
#include "circle_fixtures.h"
#include "discfall.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace {

using namespace circle_fixtures;

// Runs `body` until it starts and ends within one calendar second; returns
// that second. Bounded: a second boundary can be crossed at most once or twice.
std::time_t withinOneSecond(const std::function<void()> &body)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        body();
        // An unchanged clock after the body means every draw inside it saw the same second.
        if (std::time(nullptr) == before) {
            return before;
        }
    }
    ADD_FAILURE() << "clock kept changing second";
    return 0;
}

bool onGrid(double value, double lo, double hi)
{
    // Recovers k from value = lo + (hi - lo) k / 10000. k must be a whole number from 1 to 10000,
    // so lo itself never occurs but hi can.
    const double step = (value - lo) / (hi - lo) * 10000.0;
    return std::abs(step - std::round(step)) < 1e-6 && std::round(step) >= 1
           && std::round(step) <= 10000;
}

TEST(DiscfallSampling, DrawsLieInHalfOpenRangeOnGrid)
{
    Discfall f;
    for (int i = 0; i < 300; ++i) {
        const double a = f.random_start_point(0.0, 1.0);
        EXPECT_GT(a, 0.0);
        EXPECT_LE(a, 1.0);
        EXPECT_TRUE(onGrid(a, 0.0, 1.0)) << a;
        const double b = f.random_diameter(5.0, 7.0);
        EXPECT_GT(b, 5.0);
        EXPECT_LE(b, 7.0);
        EXPECT_TRUE(onGrid(b, 5.0, 7.0)) << b;
    }
    // Each of the 600 draws adds one to seed_counter.
    EXPECT_EQ(f.seed_counter, 600);
}

TEST(DiscfallSampling, CounterVariesDrawsWithinOneSecond)
{
    QVector<double> draws;
    withinOneSecond([&] {
        draws.clear();
        Discfall f;
        for (int i = 0; i < 20; ++i) {
            draws.append(f.random_start_point(0.0, 1.0));
        }
    });
    std::sort(draws.begin(), draws.end());
    // More than 10 distinct values among 20 draws in one second show that the counter, not only
    // the clock, varies the seed.
    EXPECT_GT(std::unique(draws.begin(), draws.end()) - draws.begin(), 10);
}

TEST(DiscfallSampling, EveryDrawReseedsTheGenerator)
{
    double first = 0;
    double second = 0;
    withinOneSecond([&] {
        Discfall a;
        Discfall b;
        first = a.random_diameter(0.0, 1.0);
        // Disturbing the C generator between the draws makes no difference. Each draw reseeds, and
        // two fresh objects start from the same counter, so both first draws share a seed.
        std::srand(12345);
        for (int i = 0; i < 7; ++i) {
            std::rand();
        }
        second = b.random_diameter(0.0, 1.0);
    });
    EXPECT_EQ(first, second);
}

// The seed t + c + c (c - 49) (100 - c) modulo 2^32, with every factor reduced
// modulo 2^32 first so that no step overflows 64 bits.
unsigned expectedSeed(std::time_t t, std::int64_t c)
{
    // Keeps the low 32 bits, so a negative counter wraps as two's complement would.
    const auto low = [](std::int64_t v) { return static_cast<std::uint64_t>(v) & 0xffffffffu; };
    // Reducing the first product before multiplying by the third factor keeps each step below
    // 2^64, since both factors are under 2^32.
    const std::uint64_t product = ((low(c) * low(c - 49)) & 0xffffffffu) * low(100 - c);
    return static_cast<unsigned>((low(t) + low(c) + product) & 0xffffffffu);
}

TEST(DiscfallSampling, SeedArithmeticWrapsAndCounterWraps)
{
    struct Case
    {
        const char *name;
        bool diameter;
        int counterBefore;
        std::int64_t seedCounter;
        int counterAfter;
    };
    // At 200000000 the seed uses 200000001 while the stored counter jumps to -200000000. Below
    // that limit the seed and the stored counter agree. INT_MAX advances to INT_MIN for both.
    const Case cases[] = {
        {"diameter below limit", true, 199999998, 199999999, 199999999},
        {"diameter at limit", true, 200000000, 200000001, -200000000},
        {"start point at limit", false, 200000000, 200000001, -200000000},
        {"diameter after wrap", true, -200000000, -199999999, -199999999},
        {"start point at largest int", false, INT_MAX, INT_MIN, INT_MIN},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Discfall f;
        double value = 0;
        const std::time_t t = withinOneSecond([&] {
            f.seed_counter = k.counterBefore;
            value = k.diameter ? f.random_diameter(2.0, 3.0) : f.random_start_point(2.0, 3.0);
        });
        EXPECT_EQ(f.seed_counter, k.counterAfter);
        std::srand(expectedSeed(t, k.seedCounter));
        const int v = std::rand();
        // With the expected seed, the first rand() value v must give lo + (hi - lo)(v % 10000 + 1)
        // / 10000.
        EXPECT_EQ(value, 2.0 + (3.0 - 2.0) * (v % 10000 + 1) / 10000.0);
    }
}

TEST(DiscfallSampling, GenerateSpheresRejectsBadInput)
{
    const Discfall f;
    const zone_square z = zone(0, 10, 0, 10);
    // A count below 2 returns no circles.
    EXPECT_TRUE(f.generate_spheres(1, 1, 2, z).isEmpty());
    EXPECT_TRUE(f.generate_spheres(0, 1, 2, z).isEmpty());
    EXPECT_TRUE(f.generate_spheres(-3, 1, 2, z).isEmpty());
    // A lower diameter at or below 0, above the upper one, or NaN returns no circles.
    EXPECT_TRUE(f.generate_spheres(5, 0, 2, z).isEmpty());
    EXPECT_TRUE(f.generate_spheres(5, -1, 2, z).isEmpty());
    EXPECT_TRUE(f.generate_spheres(5, 3, 2, z).isEmpty());
    EXPECT_TRUE(f.generate_spheres(5, std::nan(""), 2, z).isEmpty());
}

TEST(DiscfallSampling, GeneratedCirclesFitZoneOnGrid)
{
    const Discfall f;
    // Equal bounds give diameter 2 and radius 1, with every centre at least one radius inside the
    // zone; the defaults are density 1000 and class number -1.
    const QVector<sphere_2D> two = f.generate_spheres(2, 2, 2, zone(0, 10, 0, 10));
    ASSERT_EQ(two.size(), 2);
    for (const sphere_2D &c : two) {
        EXPECT_EQ(c.Raduis(), 1.0);
        EXPECT_GE(c.Center().x, 1.0);
        EXPECT_LE(c.Center().x, 9.0);
        EXPECT_GE(c.Center().y, 1.0);
        EXPECT_LE(c.Center().y, 9.0);
        EXPECT_EQ(c.Density(), 1000.0);
        EXPECT_EQ(c.Class_number(), -1);
    }

    // The overload with a density stores it and derives mass as density times pi/6 times d^3 and
    // gravity energy as density times g times y.
    const QVector<sphere_2D> many = f.generate_spheres(50, 1, 3, 7800, zone(0, 20, 5, 10));
    ASSERT_EQ(many.size(), 50);
    for (const sphere_2D &c : many) {
        const double r = c.Raduis();
        // Inverts d = 1 + 2k / 10000 to check that k is whole.
        const double u1 = (2 * r - 1) / 2 * 10000;
        EXPECT_NEAR(u1, std::round(u1), 1e-6);
        EXPECT_GE(r, 0.5);
        EXPECT_LE(r, 1.5);
        EXPECT_GE(c.Center().x, r - 1e-12);
        EXPECT_LE(c.Center().x, 20 - r + 1e-12);
        EXPECT_GE(c.Center().y, 5 + r - 1e-12);
        EXPECT_LE(c.Center().y, 10 - r + 1e-12);
        EXPECT_EQ(c.Density(), 7800.0);
        EXPECT_DOUBLE_EQ(c.Mass(), 7800.0 * 3.1415926 / 6.0 * std::pow(2 * r, 3));
        EXPECT_DOUBLE_EQ(c.GravityE(), 7800.0 * 9.8 * c.Center().y);
    }
}

TEST(DiscfallSampling, SameSecondGivesSameCirclesSeededPerCircle)
{
    const Discfall f;
    QVector<sphere_2D> a;
    QVector<sphere_2D> b;
    QVector<sphere_2D> shorter;
    withinOneSecond([&] {
        a = f.generate_spheres(6, 1, 3, zone(0, 10, 0, 10));
        b = f.generate_spheres(6, 1, 3, zone(0, 10, 0, 10));
        // Equal results within one second, and three circles matching the first three of six, show
        // that each circle depends only on the second and its place in the list.
        shorter = f.generate_spheres(3, 1, 3, zone(0, 10, 0, 10));
    });
    ASSERT_EQ(a.size(), 6);
    ASSERT_EQ(b.size(), 6);
    ASSERT_EQ(shorter.size(), 3);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].Center().x, b[i].Center().x);
        EXPECT_EQ(a[i].Center().y, b[i].Center().y);
        EXPECT_EQ(a[i].Raduis(), b[i].Raduis());
        if (i < 3) {
            EXPECT_EQ(a[i].Center().x, shorter[i].Center().x);
            EXPECT_EQ(a[i].Raduis(), shorter[i].Raduis());
        }
    }
}

} // namespace
