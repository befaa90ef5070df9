#pragma once

#include "sphere_2d.h"
#include "zone_square.h"

#include <cstddef>
#include <vector>

// The circles placed so far, in placing order, with a way to find the members
// near a point. Candidates always come back in pile order, so a search over
// them decides exactly as a scan over the whole pile would.
class PileIndex
{
public:
    enum class Search { Grid, FullScan };

    // cellSize is a hint for the grid; expectedMembers bounds its cell count.
    PileIndex(Search search, zone_square zone, double cellSize, int expectedMembers);

    void add(const sphere_2D &member);
    int size() const { return static_cast<int>(members.size()); }
    const sphere_2D &member(int index) const { return members[static_cast<std::size_t>(index)]; }
    double largestRadius() const { return largest; }

    // Members whose centre may lie in the box, in pile order.
    void collect(double xLow, double xHigh, double yLow, double yHigh, std::vector<int> &out) const;

    // Horizontal bands of the pile, for searches that go from the top down.
    // Every member of a band has its centre below bandTop. The highest band
    // holding a member whose centre may lie in [xLow, xHigh]; -1 when none.
    int highestBand(double xLow, double xHigh) const;
    // The band that holds centres at height y (the highest band for y above the grid).
    int bandAt(double y) const;
    double bandTop(int band) const;
    // Members of one band whose centre may lie in [xLow, xHigh], in pile order.
    void collectBand(int band, double xLow, double xHigh, std::vector<int> &out) const;

private:
    int column(double x) const;
    int row(double y) const;
    void appendCells(int columnLow, int columnHigh, int rowLow, int rowHigh,
                     std::vector<int> &out) const;

    Search search;
    double left;
    double floor;
    double cell = 1.0;
    int columns = 1;
    int rows = 1;
    double largest = 0.0;
    std::vector<sphere_2D> members;
    std::vector<std::vector<int>> cells;
    std::vector<int> highestRowOfColumn;
};
