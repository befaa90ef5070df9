/*
 * PileIndex keeps members in add order. In Grid mode it also keeps a uniform grid of buckets over
 * the zone, holding member indexes by centre, plus the highest occupied row of each column.
 * collect and collectBand gather bucket contents for a box or a single row and sort them into pile
 * order. In FullScan mode they return every index. Bands are grid rows, so highestBand, bandAt and
 * bandTop let a caller walk the pile from the top down. The constructor falls back to FullScan on
 * an unusable zone or cell size.
 */
#include "pile_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Keeps the grid small when the circles are tiny against the zone.
constexpr double kCellsPerMember = 4.0;
// The grid may always have at least this many cells, whatever the member count.
constexpr double kMinimumCells = 4096.0;

int cellCount(double length, double cell)
{
    // Clamped to 1..1e6 cells per axis; the constructor only calls this with finite, positive
    // sizes.
    const double count = std::ceil(length / cell);
    return std::max(1, static_cast<int>(std::min(count, 1.0e6)));
}

} // namespace

PileIndex::PileIndex(Search search, zone_square zone, double cellSize, int expectedMembers)
    : search(search)
    , left(zone.X1())
    , floor(zone.Y1())
{
    members.reserve(static_cast<size_t>(std::max(expectedMembers, 0)));
    if (search == Search::FullScan) {
        return;
    }
    const double width = zone.X2() - zone.X1();
    const double height = zone.Y2() - zone.Y1();
    const bool usable = std::isfinite(width) && std::isfinite(height) && width > 0.0 && height > 0.0
                        && std::isfinite(cellSize) && cellSize > 0.0;
    if (!usable) {
        this->search = Search::FullScan;
        return;
    }
    // For 1000 expected members, the cap is 4 * 1000 + 4096 = 8096 cells.
    const double maxCells = kCellsPerMember * std::max(expectedMembers, 1) + kMinimumCells;
    cell = cellSize;
    const double wanted = std::ceil(width / cell) * std::ceil(height / cell);
    if (wanted > maxCells) {
        // For 20000 wanted cells, the cell grows by sqrt(20000/8096) * 1.01 ≈ 1.59. The extra 1%
        // is margin against ceil rounding up the new count.
        cell *= std::sqrt(wanted / maxCells) * 1.01;
    }
    columns = cellCount(width, cell);
    rows = cellCount(height, cell);
    cells.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    // -1 marks a column with no member yet.
    highestRowOfColumn.assign(static_cast<size_t>(columns), -1);
}

void PileIndex::add(const sphere_2D &member)
{
    const int index = size();
    members.push_back(member);
    // largest only grows; add has no matching removal.
    largest = std::max(largest, member.radius);
    if (search == Search::Grid) {
        // Centres outside the zone are clamped into the edge cells by row and column.
        const int r = row(member.center.y);
        const int c = column(member.center.x);
        cells[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)]
            .push_back(index);
        int &highest = highestRowOfColumn[static_cast<size_t>(c)];
        highest = std::max(highest, r);
    }
}

int PileIndex::column(double x) const
{
    const double at = std::floor((x - left) / cell);
    // !(at > 0) also sends NaN and negative offsets to column 0.
    if (!(at > 0.0)) {
        return 0;
    }
    // Positions past the right edge all land in the last column.
    return at >= columns - 1 ? columns - 1 : static_cast<int>(at);
}

int PileIndex::row(double y) const
{
    const double at = std::floor((y - floor) / cell);
    if (!(at > 0.0)) {
        return 0;
    }
    return at >= rows - 1 ? rows - 1 : static_cast<int>(at);
}

void PileIndex::appendCells(int columnLow, int columnHigh, int rowLow, int rowHigh,
                            std::vector<int> &out) const
{
    for (int r = rowLow; r <= rowHigh; ++r) {
        for (int c = columnLow; c <= columnHigh; ++c) {
            const auto &bucket = cells[static_cast<size_t>(r) * static_cast<size_t>(columns)
                                       + static_cast<size_t>(c)];
            // Each bucket is in add order, but joining several buckets mixes them, so callers sort
            // afterwards.
            out.insert(out.end(), bucket.begin(), bucket.end());
        }
    }
}

void PileIndex::collect(double xLow, double xHigh, double yLow, double yHigh,
                        std::vector<int> &out) const
{
    out.clear();
    if (search == Search::FullScan) {
        out.resize(members.size());
        std::iota(out.begin(), out.end(), 0);
        return;
    }
    appendCells(column(xLow), column(xHigh), row(yLow), row(yHigh), out);
    // Sorting restores pile order, so a search over the candidates meets members in the same order
    // as a full scan.
    std::sort(out.begin(), out.end());
}

int PileIndex::highestBand(double xLow, double xHigh) const
{
    if (search == Search::FullScan) {
        // FullScan treats the whole pile as the single band 0, or -1 when the pile is empty.
        return members.empty() ? -1 : 0;
    }
    int highest = -1;
    for (int c = column(xLow); c <= column(xHigh); ++c) {
        highest = std::max(highest, highestRowOfColumn[static_cast<size_t>(c)]);
    }
    return highest;
}

int PileIndex::bandAt(double y) const
{
    if (search == Search::FullScan) {
        return 0;
    }
    return row(y);
}

double PileIndex::bandTop(int band) const
{
    if (search == Search::FullScan || band == rows - 1) {
        // The top row has no upper bound, because row() clamps every higher centre into it.
        return std::numeric_limits<double>::infinity();
    }
    return floor + (band + 1) * cell;
}

void PileIndex::collectBand(int band, double xLow, double xHigh, std::vector<int> &out) const
{
    if (search == Search::FullScan) {
        // FullScan ignores the band and the x range and returns every member.
        collect(xLow, xHigh, 0.0, 0.0, out);
        return;
    }
    out.clear();
    appendCells(column(xLow), column(xHigh), band, band, out);
    std::sort(out.begin(), out.end());
}
