/*
 * Tests the basic value types with GoogleTest. They cover dpoint setters, sphere_2D defaults and
 * derived values after each setter, how clear treats pi, g and failed, and zone_square and
 * zone_4point storing corners exactly as given. The expected values are recomputed in each test
 * from the same formulas.
 */
#include "dpoint.h"
#include "sphere_2d.h"
#include "zone_4point.h"
#include "zone_square.h"

#include <gtest/gtest.h>

namespace {

// This matches sphere_2D's default pi, so the expected volumes agree to the last bit.
const double kPi = 3.1415926;

TEST(Dpoint, SettersAndClear)
{
    dpoint p;
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    p.acquire(1.5, -2.0);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2.0);
    p.move_x(3.0);
    p.move_y(4.0);
    EXPECT_EQ(p.x, 3.0);
    EXPECT_EQ(p.y, 4.0);
    p.move(dpoint(7.0, 8.0));
    EXPECT_EQ(p.x, 7.0);
    EXPECT_EQ(p.y, 8.0);
    p.clear();
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
}

TEST(Sphere2D, NewCircleHoldsConstructorValues)
{
    const sphere_2D c;
    EXPECT_EQ(c.pi, 3.1415926);
    EXPECT_EQ(c.g, 9.8);
    EXPECT_EQ(c.Raduis(), 0.0);
    EXPECT_EQ(c.Density(), 1000.0);
    EXPECT_EQ(c.Class_number(), -1);
    EXPECT_FALSE(c.failed);
}

// A unit radius gives diameter 2 and volume pi/6·8. The centre height of 2 gives gravity
// 1000·9.8·2.
TEST(Sphere2D, DerivedValuesOfUnitCircleAtHeightTwo)
{
    sphere_2D c;
    c.acquire(dpoint(0.0, 2.0), 1.0);
    EXPECT_EQ(c.Diameter(), 2.0);
    EXPECT_DOUBLE_EQ(c.Volume(), kPi / 6.0 * 8.0);
    EXPECT_DOUBLE_EQ(c.Mass(), 1000.0 * kPi / 6.0 * 8.0);
    EXPECT_DOUBLE_EQ(c.GravityE(), 1000.0 * 9.8 * 2.0);
}

// Every setter of a primary value must leave the derived values consistent.
TEST(Sphere2D, EverySetterRecomputesDerivedValues)
{
    struct Case
    {
        const char *name;
        void (*apply)(sphere_2D &);
        double x, y, r, rho;
        int n;
    };
    // Each case starts from a unit circle at (0, 0.5). Expected values a setter does not touch
    // keep that start, which is why move_x expects y = 0.5 and set_raduis keeps centre (0, 0.5).
    const Case cases[] = {
        {"acquire c r", [](sphere_2D &c) { c.acquire(dpoint(1, 3), 2.0); }, 1, 3, 2, 1000, -1},
        {"acquire c r n", [](sphere_2D &c) { c.acquire(dpoint(1, 3), 2.0, 7); }, 1, 3, 2, 1000, 7},
        {"acquire c r rho", [](sphere_2D &c) { c.acquire(dpoint(1, 3), 2.0, 500.0); }, 1, 3, 2, 500,
         -1},
        {"acquire c r rho n", [](sphere_2D &c) { c.acquire(dpoint(1, 3), 2.0, 500.0, 4); }, 1, 3, 2,
         500, 4},
        {"move xy", [](sphere_2D &c) { c.move(5.0, 6.0); }, 5, 6, 1, 1000, -1},
        {"move point", [](sphere_2D &c) { c.move(dpoint(5.0, 6.0)); }, 5, 6, 1, 1000, -1},
        {"move_x", [](sphere_2D &c) { c.move_x(5.0); }, 5, 0.5, 1, 1000, -1},
        {"move_y", [](sphere_2D &c) { c.move_y(6.0); }, 0, 6, 1, 1000, -1},
        {"set_density", [](sphere_2D &c) { c.set_density(2000.0); }, 0, 0.5, 1, 2000, -1},
        {"set_raduis", [](sphere_2D &c) { c.set_raduis(3.0); }, 0, 0.5, 3, 1000, -1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        sphere_2D c;
        c.acquire(dpoint(0.0, 0.5), 1.0);
        k.apply(c);
        const double d = 2.0 * k.r;
        const double volume = kPi / 6.0 * d * d * d;
        EXPECT_EQ(c.Center().x, k.x);
        EXPECT_EQ(c.Center().y, k.y);
        EXPECT_EQ(c.Raduis(), k.r);
        EXPECT_EQ(c.Diameter(), d);
        EXPECT_DOUBLE_EQ(c.Volume(), volume);
        EXPECT_DOUBLE_EQ(c.Mass(), volume * k.rho);
        // The gravity term uses density, not mass, times g and centre height.
        EXPECT_DOUBLE_EQ(c.GravityE(), k.rho * 9.8 * k.y);
        EXPECT_EQ(c.Class_number(), k.n);
    }
}

// No setter rejects a negative radius, so diameter and volume come out negative.
TEST(Sphere2D, NegativeRadiusIsStoredAsGiven)
{
    sphere_2D c;
    c.acquire(dpoint(0.0, 0.0), -1.0);
    EXPECT_EQ(c.Raduis(), -1.0);
    EXPECT_EQ(c.Diameter(), -2.0);
    EXPECT_DOUBLE_EQ(c.Volume(), -kPi / 6.0 * 8.0);
}

// clear restores density 1000 and class number -1 but keeps a custom pi and g and the failed flag.
TEST(Sphere2D, ClearResetsValuesButKeepsPiGAndFailed)
{
    sphere_2D c;
    c.pi = 3.0;
    c.g = 10.0;
    c.acquire(dpoint(1.0, 2.0), 1.0, 500.0, 3);
    c.failed = true;
    c.clear();
    EXPECT_EQ(c.Center().x, 0.0);
    EXPECT_EQ(c.Center().y, 0.0);
    EXPECT_EQ(c.Raduis(), 0.0);
    EXPECT_EQ(c.Diameter(), 0.0);
    EXPECT_EQ(c.Volume(), 0.0);
    EXPECT_EQ(c.Mass(), 0.0);
    EXPECT_EQ(c.GravityE(), 0.0);
    EXPECT_EQ(c.Density(), 1000.0);
    EXPECT_EQ(c.Class_number(), -1);
    EXPECT_EQ(c.pi, 3.0);
    EXPECT_EQ(c.g, 10.0);
    EXPECT_TRUE(c.failed);
}

// An inverted zone is stored without swapping. SlideDownRun::fits is what later rejects it.
TEST(ZoneSquare, StoresBoundsInGivenOrderUnchecked)
{
    zone_square z;
    z.acquire(10.0, 0.0, 5.0, -5.0);
    EXPECT_EQ(z.X1(), 10.0);
    EXPECT_EQ(z.X2(), 0.0);
    EXPECT_EQ(z.Y1(), 5.0);
    EXPECT_EQ(z.Y2(), -5.0);
}

TEST(Zone4Point, CornersReadZeroUntilAcquired)
{
    zone_4point q;
    EXPECT_EQ(q.Right_Top().x, 0.0);
    EXPECT_EQ(q.Right_Top().y, 0.0);
    // The corners are passed as left-bottom, right-bottom, left-top, right-top, as the checks
    // below read them back.
    q.acquire(dpoint(0, 0), dpoint(4, 0), dpoint(1, 3), dpoint(5, 3));
    EXPECT_EQ(q.Left_Bottom().x, 0.0);
    EXPECT_EQ(q.Right_Bottom().x, 4.0);
    EXPECT_EQ(q.Left_Top().x, 1.0);
    EXPECT_EQ(q.Left_Top().y, 3.0);
    EXPECT_EQ(q.Right_Top().x, 5.0);
    EXPECT_EQ(q.Right_Top().y, 3.0);
}

} // namespace
