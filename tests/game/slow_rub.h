#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "painting/paint_complete_checker.h"
#include "platform/input/pointer.h"
#include "shell/kit/drawn_bounds.h"

namespace velmora {

// What a slow rub saw of a rubbing step: whether it ended, the most coverage its layer showed
// while it was still open, and the most that one frame added.
struct SlowRub {
    bool ended = false;
    float mostOpen = 0;
    float largestGain = 0;
};

// Holds `tool` and rubs it over `mark` a little a frame (it creeps to the mark, then walks rows to
// and fro across it, all the way a few pixels a frame), until `ended` says the step is done or a long while has passed, watching
// `layer`'s coverage while the step is open.
inline SlowRub rubSlowly(Harness& h, const std::string& tool, const std::string& mark, const PaintCompleteChecker& layer,
                         const std::function<bool()>& ended) {
    SlowRub seen;
    SceneObject* target = h.resolve(mark);
    const auto box = target ? drawnBounds(*target) : std::nullopt;
    if (!box || !h.press(tool)) return seen;
    Engine& e = h.engine();
    auto inside = [&](float sx, float sy) {
        return e.camera().worldToScreen({box->min.x + (box->max.x - box->min.x) * sx, box->min.y + (box->max.y - box->min.y) * sy});
    };
    float before = layer.Progress();
    // One pointer move and one frame; false once the step has ended.
    auto frame = [&](Vec2 to) {
        e.pointer().move(to);
        h.frames(1);
        if ((seen.ended = ended())) return false;
        const float now = layer.Progress();
        seen.mostOpen = std::max(seen.mostOpen, now);
        seen.largestGain = std::max(seen.largestGain, now - before);
        before = now;
        return true;
    };
    // Rows a tenth of the mark's height apart, walked to and fro, a few pixels a frame all the way.
    std::vector<Vec2> path{e.pointer().position()};
    for (int pass = 0; pass < 4; ++pass)
        for (int row = 0; row < 10; ++row) {
            const float y = 0.05f + 0.1f * static_cast<float>(row);
            path.push_back(inside(row % 2 ? 0.95f : 0.05f, y));
            path.push_back(inside(row % 2 ? 0.05f : 0.95f, y));
        }
    constexpr float kCreep = 3;  // reference pixels a frame
    bool open = true;
    for (std::size_t i = 1; open && i < path.size(); ++i) {
        const Vec2 from = path[i - 1], to = path[i];
        const int frames = std::max(1, static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / kCreep)));
        for (int f = 1; open && f <= frames; ++f) open = frame(from + (to - from) * (static_cast<float>(f) / frames));
    }
    h.release();
    return seen;
}

}  // namespace velmora
