#include "platform/render/sprite_fitting.h"

#include <algorithm>
#include <cmath>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/render/image.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

constexpr float kSmallest = 64, kStep = 1.25f, kLargest = 4096;
// Past a thousand pixels a step of a quarter would draw large art (a backdrop, a close-up face) at
// up to half as many pixels again as it shows, and its filters take memory by the pixel: large
// art is drawn within a few pixels of its size.
constexpr float kFine = 1024, kFineStep = 64;

// `sprite` shown at `drawn` picture pixels: asked again at that size when that makes it sharper, or,
// with `shaped`, when the picture it has is of another shape (a sliced image cuts its own shape).
void fit(Sprite& sprite, Vec2 drawn, Resources& resources, bool shaped = false) {
    if (!sprite || sprite->resourcePath.empty() || drawn.x <= 0 || drawn.y <= 0) return;
    const float longest = std::max(drawn.x, drawn.y);
    const float aspect = float(sprite->width()) / float(sprite->height());
    const bool reshaped = shaped && std::abs(aspect / (drawn.x / drawn.y) - 1.f) > 0.02f;
    if (!reshaped && longest <= float(std::max(sprite->width(), sprite->height())) + 0.5f) return;
    if (!resources.sharpensWhenLarger(sprite->resourcePath)) return;
    const float factor = float(fittedSize(longest)) / longest;
    const int width = std::max(1, int(std::lround(drawn.x * factor)));
    const int height = std::max(1, int(std::lround(drawn.y * factor)));
    if (auto sharper = resources.sprite(sprite->resourcePath, width, height)) sprite = std::move(sharper);
}

Vec2 absolute(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

}  // namespace

int fittedSize(float pixels) {
    float step = kSmallest;
    while (step < pixels && step < kLargest) {
        // Half a pixel over a multiple (a full-screen backdrop, give or take rounding) keeps it.
        if (step * kStep > kFine) return int(std::min(kLargest, std::ceil((pixels - 0.5f) / kFineStep) * kFineStep));
        step *= kStep;
    }
    return int(std::lround(step));
}

void fitSpritesToScreen(Engine& engine, float outputScale) {
    Resources& resources = engine.resources();
    const float worldPixels = engine.camera().pixelsPerUnit() * outputScale;
    engine.forEachObject([&](SceneObject& object) {
        if (!object.activeInHierarchy()) return;
        const Vec3 scale = object.lossyScale();
        const Vec2 scaled = absolute({scale.x, scale.y});
        for (auto& component : object.components()) {
            if (!component->enabled) continue;
            if (auto* image = dynamic_cast<UIImage*>(component.get()); image && image->border.any() && image->sprite &&
                                                            !image->sprite->resourcePath.empty()) {
                // Drawn in its own shape, corners at their own size.
                const Vec2 own = resources.ownSize(image->sprite->resourcePath);
                const float k = image->cornerFit(object.size) * outputScale;
                fit(image->sprite, {own.x * k * scaled.x, own.y * k * scaled.y}, resources, true);
            } else if (image) {
                fit(image->sprite, {object.size.x * scaled.x * outputScale, object.size.y * scaled.y * outputScale},
                    resources);
            } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get())) {
                // Only a sprite with a size of its own: without one its pixels set the size it is drawn at.
                if (sprite->size.x > 0 && sprite->size.y > 0)
                    fit(sprite->sprite, {sprite->size.x * scaled.x * worldPixels, sprite->size.y * scaled.y * worldPixels},
                        resources);
            }
        }
    });
}

}  // namespace velmora
