/*
 * Places disks at random in a width by height rectangle without overlap. pack drops diameters that
 * cannot fit, sorts the rest largest first and sizes a DiskGrid from the median diameter. Each
 * disk draws up to attempts random centres that keep it inside; the first centre DiskGrid::isFree
 * accepts is appended to the result and then inserted into the grid, so later disks test against
 * it. A disk whose attempts all fail is skipped.
 */
#include "vdiskpacker.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Buckets of disk indices; a disk is listed in every cell its bounding box
// touches, so a candidate only needs the cells of its own bounding box.
class DiskGrid
{
public:
    // At least one column and row; e.g. width 10 with cells of 3 gives ceil(3.33) = 4 columns.
    DiskGrid(double width, double height, double cellSize)
        : cell(cellSize)
        , columns(std::max(1, int(std::ceil(width / cellSize))))
        , rows(std::max(1, int(std::ceil(height / cellSize))))
        , buckets(size_t(columns) * size_t(rows))
    {}

    void insert(int index, const VParticle &disk)
    {
        // Listed in each cell its bounding box touches, clamped to the grid.
        const Cells box = cellsAround(disk.x, disk.y, 0.5 * disk.diameter);
        for (int r = box.firstRow; r <= box.lastRow; ++r) {
            for (int c = box.firstColumn; c <= box.lastColumn; ++c)
                bucket(r, c).push_back(index);
        }
    }

    // When two disks overlap their bounding boxes share a cell, so the candidate's own cells
    // suffice. A disk listed in several of these cells is checked more than once, with the same
    // answer each time.
    bool isFree(double x, double y, double radius, const QVector<VParticle> &placed) const
    {
        const Cells box = cellsAround(x, y, radius);
        for (int r = box.firstRow; r <= box.lastRow; ++r) {
            for (int c = box.firstColumn; c <= box.lastColumn; ++c) {
                for (const int index : bucket(r, c)) {
                    const VParticle &other = placed[index];
                    const double dx = other.x - x;
                    const double dy = other.y - y;
                    const double reach = radius + 0.5 * other.diameter;
                    // Strict less-than: disks that exactly touch count as free.
                    if (dx * dx + dy * dy < reach * reach)
                        return false;
                }
            }
        }
        return true;
    }

private:
    struct Cells
    {
        int firstColumn;
        int lastColumn;
        int firstRow;
        int lastRow;
    };

    Cells cellsAround(double x, double y, double radius) const
    {
        return {clampedCell(x - radius, columns), clampedCell(x + radius, columns),
                clampedCell(y - radius, rows), clampedCell(y + radius, rows)};
    }

    int clampedCell(double position, int count) const
    {
        // Positions are clamped, so a box reaching past an edge maps to the border cells.
        return std::clamp(int(std::floor(position / cell)), 0, count - 1);
    }

    std::vector<int> &bucket(int row, int column)
    {
        return buckets[size_t(row) * size_t(columns) + size_t(column)];
    }

    const std::vector<int> &bucket(int row, int column) const
    {
        return buckets[size_t(row) * size_t(columns) + size_t(column)];
    }

    double cell;
    int columns;
    int rows;
    std::vector<std::vector<int>> buckets;
};

} // namespace

VDiskPacker::VDiskPacker(double width, double height, int attemptsPerDisk)
    : width(width)
    , height(height)
    , attempts(attemptsPerDisk)
{}

QVector<VParticle> VDiskPacker::pack(QVector<double> diameters, std::mt19937 &generator) const
{
    QVector<VParticle> placed;
    // An unbounded side would give grid cells and positions that no int can index.
    if (!(width > 0.0 && height > 0.0 && std::isfinite(width) && std::isfinite(height)))
        return placed;
    // NaN and non-positive diameters fail the comparisons and are dropped, as are disks wider or
    // taller than the rectangle.
    const auto fits = [this](double d) { return d > 0.0 && d <= width && d <= height; };
    diameters.erase(
        std::remove_if(diameters.begin(), diameters.end(), [&](double d) { return !fits(d); }),
        diameters.end());
    if (diameters.isEmpty())
        return placed;
    // Largest first: big disks get their spots before small ones fill the gaps.
    std::sort(diameters.begin(), diameters.end(), std::greater<double>());

    // Cells about the size of a typical disk keep the buckets short; the cap on
    // their number bounds the memory for very small disks.
    const double median = diameters[diameters.size() / 2];
    // The width / 512 and height / 512 floors keep the grid to about 512 columns and rows whatever
    // the disk size.
    const double cellSize = std::max({median, width / 512.0, height / 512.0});
    DiskGrid grid(width, height, cellSize);

    for (const double diameter : qAsConst(diameters)) {
        const double radius = 0.5 * diameter;
        // Centres between radius and side minus radius keep the disk wholly inside.
        std::uniform_real_distribution<double> alongX(radius, width - radius);
        std::uniform_real_distribution<double> alongY(radius, height - radius);
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const double x = alongX(generator);
            const double y = alongY(generator);
            if (grid.isFree(x, y, radius, placed)) {
                placed.append({x, y, diameter});
                // The index is the disk's place in placed, which isFree reads back.
                grid.insert(placed.size() - 1, placed.last());
                break;
            }
        }
    }
    return placed;
}
