/*
 * Works out the screen rectangle an object covers from its position and scale. UI objects go
 * through the fixed UI mapping, while others are measured in world units and then pass through the
 * engine's current camera, so their box is good only for that camera state.
 */
#include "platform/scene/screen_box.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/scene/components.h"

namespace velmora {

ScreenBox ScreenBox::joined(const ScreenBox& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
}

ScreenBox wholeScreen() { return {{0, 0}, {Camera::kWidth, Camera::kHeight}}; }

ScreenBox screenBoxOf(Engine& engine, const SceneObject& object) {
    const Vec3 p = object.position();
    const Vec3 s = object.lossyScale();
    if (object.ui) {
        // A mirrored object has a negative scale; without abs, min and max would swap. Width 200
        // at scale -0.5 gives a half width of 50.
        const Vec2 half{std::abs(object.size.x * s.x) / 2, std::abs(object.size.y * s.y) / 2};
        const Vec2 c = Camera::uiToScreen(p.xy());
        return {c - half, c + half};
    }
    // Stays 1 by 1, before scaling, for an object with neither sprite nor collider.
    Vec2 size{1, 1};
    if (auto* r = object.get<SpriteRenderer>()) size = r->drawnSize();
    else if (auto* c = object.get<BoxCollider>()) size = c->size;
    const Vec2 half{std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2};
    const Camera& cam = engine.camera();
    return {cam.worldToScreen(p.xy() - half), cam.worldToScreen(p.xy() + half)};
}

}  // namespace velmora
