#include "discfall.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

const int kCounterLimit = 200000000;

std::uint32_t currentSecond()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}

// Seeds with the second and the advanced counter in wrapping 32-bit arithmetic,
// then draws a value in (lo, hi] on a grid of (hi - lo) / 10000.
double drawOnGrid(int &counter, double lo, double hi)
{
    counter = static_cast<int>(static_cast<std::uint32_t>(counter) + 1u);
    const std::uint32_t c = static_cast<std::uint32_t>(counter);
    std::srand(currentSecond() + c + c * (c - 49u) * (100u - c));
    const int v = std::rand();
    const double value = lo + (hi - lo) * (v % 10000 + 1) / 10000.0;
    if (counter > kCounterLimit) {
        counter = -kCounterLimit;
    }
    return value;
}

double unitFraction()
{
    return (std::rand() % 10001) / 10000.0;
}

} // namespace

double Discfall::random_start_point(double lo, double hi)
{
    return drawOnGrid(seed_counter, lo, hi);
}

double Discfall::random_diameter(double lo, double hi)
{
    return drawOnGrid(seed_counter, lo, hi);
}

QVector<sphere_2D> Discfall::generate_spheres(int n, double dmin, double dmax, double density,
                                              zone_square z) const
{
    QVector<sphere_2D> spheres;
    if (n < 2 || !(0 < dmin && dmin <= dmax && dmax >= 0)) {
        return spheres;
    }
    // One time stamp per set, so that circle i always gets the seed t + i.
    const std::uint32_t t = currentSecond();
    spheres.resize(n);
    // Filled through data(): GCC 12 at -O3 warns falsely (-Wstringop-overflow) inside
    // QVector<sphere_2D>::append.
    sphere_2D *out = spheres.data();
    for (int i = 1; i <= n; ++i) {
        std::srand(t + static_cast<std::uint32_t>(i));
        const double u1 = unitFraction();
        const double u2 = unitFraction();
        const double u3 = unitFraction();
        const double r = (dmin + (dmax - dmin) * u1) * 0.5;
        const double x = z.X1() + r + (z.X2() - z.X1() - 2 * r) * u2;
        const double y = z.Y1() + r + (z.Y2() - z.Y1() - 2 * r) * u3;
        sphere_2D c;
        c.acquire(dpoint(x, y), r);
        c.set_density(density);
        out[i - 1] = c;
    }
    return spheres;
}

QVector<sphere_2D> Discfall::generate_spheres(int n, double dmin, double dmax, zone_square z) const
{
    return generate_spheres(n, dmin, dmax, 1000.0, z);
}
