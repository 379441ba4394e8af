#pragma once
#include "platform/core/math.h"

namespace velmora {

class Engine;
class SceneObject;

// The rectangle an object covers on screen, in reference pixels (origin bottom left): its UI rect,
// or its drawn sprite (its collider when it has no sprite).
struct ScreenBox {
    Vec2 min, max;
    float area() const { return (max.x - min.x) * (max.y - min.y); }
    bool overlaps(const ScreenBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool holds(const ScreenBox& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && o.max.x <= max.x && o.max.y <= max.y;
    }
    // The smallest box holding both.
    ScreenBox joined(const ScreenBox& o) const;
};
ScreenBox screenBoxOf(Engine& engine, const SceneObject& object);
// The whole reference screen.
ScreenBox wholeScreen();

}  // namespace velmora
