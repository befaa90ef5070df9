/*
 * Tests VDiskPacker, built from a rectangle's width and height and a third integer, whose pack
 * places as many of the given diameters as fit using the supplied generator. Each result is
 * checked with expectSeparateAndInside, and the disks must come back sorted largest first. Further
 * tests cover crowding, skipping of unusable diameters, unbounded rectangles and repeatability
 * from a seed. uniformDiameters gives seeded diameters drawn uniformly between two bounds.
 */
#include "vdiskpacker.h"

#include "diskchecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QVector<double> uniformDiameters(int count, double smallest, double largest, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> size(smallest, largest);
    QVector<double> diameters;
    for (int i = 0; i < count; ++i)
        diameters.append(size(generator));
    return diameters;
}

} // namespace

TEST(VDiskPacker, DisksDoNotOverlapAndStayInside)
{
    const VDiskPacker packer(500.0, 300.0, 40);
    std::mt19937 generator(11);
    const QVector<VParticle> disks = packer.pack(uniformDiameters(800, 2.0, 20.0, 12), generator);
    // The disks would cover 62 % of the rectangle; most of them find a spot.
    ASSERT_GT(disks.size(), 400);
    ASSERT_NO_FATAL_FAILURE(expectSeparateAndInside(disks, 500.0, 300.0));
    for (int i = 1; i < disks.size(); ++i)
        ASSERT_GE(disks[i - 1].diameter, disks[i].diameter);
}

TEST(VDiskPacker, MixedSizesShareTheGrid)
{
    // Few large disks over many cells and many small ones in the gaps.
    QVector<double> diameters = uniformDiameters(2000, 1.0, 3.0, 13);
    // Twelve disks of 120 each in a 400 square.
    diameters += QVector<double>(12, 120.0);
    const VDiskPacker packer(400.0, 400.0, 30);
    std::mt19937 generator(14);
    const QVector<VParticle> disks = packer.pack(diameters, generator);
    ASSERT_NO_FATAL_FAILURE(expectSeparateAndInside(disks, 400.0, 400.0));
    // At least one 120 disk must be placed, and it comes first.
    EXPECT_EQ(disks.first().diameter, 120.0);
}

TEST(VDiskPacker, CrowdedRequestEndsWithWhatFits)
{
    // 10 000 disks of 50 in a 500 square: at most 100 area-wise, far fewer by chance.
    const VDiskPacker packer(500.0, 500.0, 20);
    std::mt19937 generator(15);
    const QVector<VParticle> disks = packer.pack(QVector<double>(10000, 50.0), generator);
    EXPECT_GT(disks.size(), 20);
    EXPECT_LE(disks.size(), 100);
    ASSERT_NO_FATAL_FAILURE(expectSeparateAndInside(disks, 500.0, 500.0));
}

TEST(VDiskPacker, SkipsDisksThatCannotBePlaced)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const VDiskPacker packer(100.0, 60.0, 10);
    std::mt19937 generator(16);
    const QVector<VParticle> disks = packer.pack(
        {70.0, 0.0, -3.0, notANumber, std::numeric_limits<double>::infinity(), 60.0}, generator);
    ASSERT_EQ(disks.size(), 1);
    EXPECT_EQ(disks[0].diameter, 60.0);
    EXPECT_EQ(disks[0].y, 30.0);

    // A zero-width rectangle takes nothing, and an empty list gives an empty result.
    EXPECT_TRUE(VDiskPacker(0.0, 100.0, 10).pack({1.0}, generator).isEmpty());
    EXPECT_TRUE(packer.pack({}, generator).isEmpty());
}

TEST(VDiskPacker, UnboundedRectangleTakesNoDisk)
{
    // An infinite side once reached the grid as an int conversion of infinity or NaN.
    const double infinity = std::numeric_limits<double>::infinity();
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    std::mt19937 generator(19);
    for (const VDiskPacker &packer :
         {VDiskPacker(infinity, 100.0, 40), VDiskPacker(100.0, infinity, 40),
          VDiskPacker(infinity, infinity, 40), VDiskPacker(notANumber, 100.0, 40)})
        EXPECT_TRUE(packer.pack({10.0, 20.0, 30.0}, generator).isEmpty());
}

TEST(VDiskPacker, SameSeedSamePicture)
{
    const QVector<double> diameters = uniformDiameters(500, 5.0, 30.0, 17);
    const VDiskPacker packer(300.0, 300.0, 30);
    std::mt19937 first(18);
    std::mt19937 second(18);
    // Two generators with the same seed must give identical disks in the same order.
    const QVector<VParticle> a = packer.pack(diameters, first);
    const QVector<VParticle> b = packer.pack(diameters, second);
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].diameter, b[i].diameter);
    }
}
