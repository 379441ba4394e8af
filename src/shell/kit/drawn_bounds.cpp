#include "shell/kit/drawn_bounds.h"

#include <algorithm>

#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace velmora {

std::optional<WorldRect> drawnBounds(const SceneObject& object) {
    const auto* sprite = object.get<SpriteRenderer>();
    if (!sprite) return std::nullopt;
    const Vec2 half = sprite->drawnSize() * 0.5f;
    // Sprites are drawn around their centre; a rotated one covers the box of its four corners.
    WorldRect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, half.y}}) {
        const Vec2 w = object.transformPoint(corner);
        r.min = {std::min(r.min.x, w.x), std::min(r.min.y, w.y)};
        r.max = {std::max(r.max.x, w.x), std::max(r.max.y, w.y)};
    }
    return r;
}

}  // namespace velmora
