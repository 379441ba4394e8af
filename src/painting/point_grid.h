#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace velmora {

// Points bucketed in square cells as wide as the search radius, so removing the points near a
// spot looks only at the 3 × 3 cells around it: the cost follows the points found, not the
// points stored. Each cell keeps its live points first; a removed point can come back.
class PointGrid {
public:
    void build(const std::vector<Vec2>& points, float radius);
    // Calls `taken` with the index of every live point closer than the radius to `spot`, and
    // takes it out.
    void removeNear(Vec2 spot, const std::function<void(int)>& taken);
    void restore(int index);  // puts a taken point back
    int liveCount() const { return live_; }
    bool isLive(int index) const { return slot_[static_cast<std::size_t>(index)] < cellLive_[cellOf_[static_cast<std::size_t>(index)]]; }

private:
    int cellIndex(int cx, int cy) const { return cy * columns_ + cx; }

    std::vector<Vec2> points_;
    float radius_ = 0, cell_ = 1;
    Vec2 origin_;
    int columns_ = 0, rows_ = 0, live_ = 0;
    std::vector<int> cellStart_, cellLive_;  // cellLive_: the end of the cell's live points
    std::vector<int> order_;                 // point indices grouped by cell
    std::vector<int> cellOf_, slot_;         // per point: its cell and its place in order_
};

}  // namespace velmora
