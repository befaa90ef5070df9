/*
 * Tests the square mesh and its holes: hole and unit-cell areas, their sums and open ratio, list
 * operations that leave the cursor alone, lookups outside the sieve, and the round-robin hole
 * picker, which advances the cursor before it reads.
 */
#include "granudistsquaremesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Nominal and actual size are set equal.
GranudistSquareMeshHole hole(double size, double wire, int index = 0)
{
    GranudistSquareMeshHole h;
    h.nominal = size;
    h.size = size;
    h.wire = wire;
    h.index = index;
    return h;
}

GranudistSquareMesh threeHoles()
{
    GranudistSquareMesh mesh;
    mesh.append(hole(10, 1, 0));
    mesh.append(hole(20, 1, 1));
    mesh.append(hole(30, 1, 2));
    return mesh;
}

} // namespace

TEST(SquareMeshHole, AreasOfHoleAndUnitCell)
{
    const GranudistSquareMeshHole h = hole(100, 20);
    EXPECT_DOUBLE_EQ(h.areaHoleUM(), 10000.0);
    // The cell side is size plus half the wire: 100 + 10 = 110, squared 12100.
    EXPECT_DOUBLE_EQ(h.areaUnitUM(), 12100.0);
    // The cell side is rounded to single precision before it is squared.
    EXPECT_EQ(hole(0.1, 0).areaUnitUM(), static_cast<double>(0.1f * 0.1f));
}

TEST(SquareMesh, AreaSumsAndOpenRatio)
{
    GranudistSquareMesh mesh;
    EXPECT_EQ(mesh.holeAreaSumUM(), 0.0);
    EXPECT_EQ(mesh.meshAreaSumUM(), 0.0);
    // An empty mesh has an open ratio of 0 / 0, hence NaN.
    EXPECT_TRUE(std::isnan(mesh.holeMeshRatio()));

    mesh.append(hole(100, 20));
    EXPECT_DOUBLE_EQ(mesh.holeMeshRatio(), 10000.0 / 12100.0);
    mesh.append(hole(50, 10));
    EXPECT_DOUBLE_EQ(mesh.holeAreaSumUM(), 12500.0);
    // The second cell is (50 + 5)^2 = 3025.
    EXPECT_DOUBLE_EQ(mesh.meshAreaSumUM(), 12100.0 + 3025.0);
}

TEST(SquareMesh, ListOperationsKeepTheCursor)
{
    GranudistSquareMesh mesh = threeHoles();
    mesh.cursor = 2;
    // acquire replaces the holes but keeps cursor 2, even though only two holes remain.
    mesh.acquire({hole(5, 1), hole(6, 1)});
    EXPECT_EQ(mesh.holeCount(), 2);
    EXPECT_EQ(mesh.cursor, 2);
    mesh.append(QVector<GranudistSquareMeshHole>{hole(7, 1), hole(8, 1)});
    ASSERT_EQ(mesh.data().size(), 4);
    EXPECT_EQ(mesh.at(3).size, 8.0);
    mesh.element(0).size = 9;
    EXPECT_EQ(mesh.at(0).size, 9.0);
    mesh.clear();
    EXPECT_EQ(mesh.holeCount(), 0);
    EXPECT_EQ(mesh.cursor, 2);
}

TEST(SquareMesh, AtOutsideTheSieveGivesAZeroHole)
{
    const GranudistSquareMesh mesh = threeHoles();
    for (int i : {-1, 3}) {
        const GranudistSquareMeshHole h = mesh.at(i);
        EXPECT_EQ(h.size, 0.0);
        EXPECT_EQ(h.wire, 0.0);
        EXPECT_EQ(h.index, 0);
    }
}

TEST(SquareMesh, RandHoleDiameterGoesRoundRobinAfterTheCursor)
{
    GranudistSquareMesh mesh = threeHoles();
    // The cursor starts at 0 and is advanced before the read, so the first pick is hole 1, and the
    // picks then wrap round.
    const double expected[] = {20, 30, 10, 20, 30};
    for (double size : expected)
        EXPECT_EQ(mesh.randHoleDiameter(), size);

    GranudistSquareMesh single;
    single.append(hole(42, 1));
    EXPECT_EQ(single.randHoleDiameter(), 42.0);
    EXPECT_EQ(single.randHoleDiameter(), 42.0);
}

TEST(SquareMesh, CursorOutsideTheSieveStartsOverAtTheFirstHole)
{
    // Advancing a cursor of 2 leaves the sieve, as do negative or far cursors; each restarts at
    // hole 0 and stores 0.
    for (int cursor : {-5, 2, 3, 1000}) {
        GranudistSquareMesh mesh = threeHoles();
        mesh.cursor = cursor;
        EXPECT_EQ(mesh.randHoleDiameter(), 10.0) << "cursor " << cursor;
        EXPECT_EQ(mesh.cursor, 0);
    }
}

TEST(SquareMesh, RandHoleDiameterOfAnEmptySieveIsNaN)
{
    GranudistSquareMesh mesh;
    mesh.cursor = 4;
    // With no hole to read, the pick is NaN and the cursor is reset to 0.
    EXPECT_TRUE(std::isnan(mesh.randHoleDiameter()));
    EXPECT_EQ(mesh.cursor, 0);
}
