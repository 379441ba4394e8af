#pragma once
#include <optional>

#include "platform/core/math.h"

namespace velmora {

class SceneObject;

// The world-space axis-aligned rectangle that an object's sprite covers on screen.
struct WorldRect {
    Vec2 min, max;
    // Strictly inside on both axes: a point on the edge is outside.
    bool strictlyContains(Vec2 p) const { return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y; }
};

// None when the object has no sprite renderer.
std::optional<WorldRect> drawnBounds(const SceneObject& object);

}  // namespace velmora
