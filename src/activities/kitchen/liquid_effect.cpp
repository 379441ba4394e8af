/*
 * Swings the sprite on a sine of the engine clock around the rotation read in start, so several
 * sprites with equal settings rock in step.
 */
#include "activities/kitchen/liquid_effect.h"

#include <cmath>
#include <numbers>

#include "platform/core/engine.h"

namespace velmora {

void LiquidEffect::start() { rest_ = object().localRotation; }

void LiquidEffect::update() {
    const double t = engine().time().now();
    // With 4 degrees and 2 rocks a second, t = 0.125 gives sin(pi/2) = 1, so rest_ + 4.
    object().localRotation = rest_ + degrees * static_cast<float>(std::sin(2 * std::numbers::pi * perSecond * t));
}

void turnOnLiquid(SceneObject* object) {
    if (auto* liquid = object ? object->get<LiquidEffect>() : nullptr) liquid->enabled = true;
}

}  // namespace velmora
