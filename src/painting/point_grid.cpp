/*
 * Sorts points into square cells so that a search round a spot visits few of them. order_ holds
 * the point indices cell by cell, with a cell's live points in front of its taken ones, and
 * cellLive_ marks the border between them. removeNear and restore move a point across that border
 * by one swap, keeping slot_ the inverse of order_, so an index keeps the meaning it had in the
 * list given to build.
 */
#include "painting/point_grid.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
constexpr int kMaxCellsPerSide = 1024;
}

void PointGrid::build(const std::vector<Vec2>& points, float radius) {
    points_ = points;
    radius_ = radius;
    live_ = static_cast<int>(points.size());
    Vec2 lo{0, 0}, hi{0, 0};
    if (!points.empty()) {
        lo = hi = points[0];
        for (const Vec2& p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    origin_ = lo;
    // Cells as wide as the radius, fewer when the points spread far.
    const float span = std::max(hi.x - lo.x, hi.y - lo.y);
    // A radius of 0.01 over a span of 20.48 gives cells of 0.02. The smallest width keeps the
    // divisions below defined when radius and span are both 0.
    cell_ = std::max({radius, span / kMaxCellsPerSide, 1e-6f});
    columns_ = static_cast<int>((hi.x - lo.x) / cell_) + 1;
    rows_ = static_cast<int>((hi.y - lo.y) / cell_) + 1;
    const std::size_t cells = static_cast<std::size_t>(columns_) * rows_;
    cellStart_.assign(cells + 1, 0);
    cellOf_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int cx = std::min(columns_ - 1, static_cast<int>((points[i].x - lo.x) / cell_));
        const int cy = std::min(rows_ - 1, static_cast<int>((points[i].y - lo.y) / cell_));
        cellOf_[i] = cellIndex(cx, cy);
        // Counting one place further on lets the sums below turn counts into starts: cells holding
        // 2, 0 and 3 points give 0, 2, 2, 5.
        ++cellStart_[static_cast<std::size_t>(cellOf_[i]) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    // Serves first as each cell's write position; once the loop has placed the points it stands at
    // the cell's end, so all are live.
    cellLive_.assign(cellStart_.begin(), cellStart_.end() - 1);
    order_.resize(points.size());
    slot_.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int at = cellLive_[static_cast<std::size_t>(cellOf_[i])]++;
        order_[static_cast<std::size_t>(at)] = static_cast<int>(i);
        slot_[i] = at;
    }
}

void PointGrid::removeNear(Vec2 spot, const std::function<void(int)>& taken) {
    if (live_ == 0 || radius_ <= 0) return;
    const int cx0 = std::max(0, static_cast<int>(std::floor((spot.x - radius_ - origin_.x) / cell_)));
    const int cy0 = std::max(0, static_cast<int>(std::floor((spot.y - radius_ - origin_.y) / cell_)));
    const int cx1 = std::min(columns_ - 1, static_cast<int>(std::floor((spot.x + radius_ - origin_.x) / cell_)));
    const int cy1 = std::min(rows_ - 1, static_cast<int>(std::floor((spot.y + radius_ - origin_.y) / cell_)));
    const float r2 = radius_ * radius_;
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            const auto c = static_cast<std::size_t>(cellIndex(cx, cy));
            // s stays put after a swap, as its slot then holds a point not yet tested.
            for (int s = cellStart_[c]; s < cellLive_[c];) {
                const int i = order_[static_cast<std::size_t>(s)];
                const Vec2 d = points_[static_cast<std::size_t>(i)] - spot;
                if (d.x * d.x + d.y * d.y >= r2) {
                    ++s;
                    continue;
                }
                // Swap it behind the cell's live points.
                const int last = --cellLive_[c];
                const int other = order_[static_cast<std::size_t>(last)];
                std::swap(order_[static_cast<std::size_t>(s)], order_[static_cast<std::size_t>(last)]);
                slot_[static_cast<std::size_t>(other)] = s;
                slot_[static_cast<std::size_t>(i)] = last;
                --live_;
                // `taken` must not restore this point, or the loop would find it again without
                // end.
                taken(i);
            }
        }
}

void PointGrid::restore(int index) {
    const auto i = static_cast<std::size_t>(index);
    // Restoring a live point would move the border over one that is still taken.
    if (isLive(index)) return;
    const auto c = static_cast<std::size_t>(cellOf_[i]);
    const int first = cellLive_[c]++;
    const int other = order_[static_cast<std::size_t>(first)];
    std::swap(order_[static_cast<std::size_t>(first)], order_[static_cast<std::size_t>(slot_[i])]);
    slot_[static_cast<std::size_t>(other)] = slot_[i];
    slot_[i] = first;
    ++live_;
}

}  // namespace velmora
