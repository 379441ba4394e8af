#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

class SceneObject;

// The liquid look of what the juicer blends: while switched on, the sprite sloshes (a gentle
// rock about its resting angle). Scenes add it switched off; the blend switches it on.
class LiquidEffect : public Behaviour {
public:
    float degrees = 4;    // how far it rocks either way
    float perSecond = 2;  // rocks a second

    static void describe(Description<LiquidEffect>& d) {
        d.field("degrees", &LiquidEffect::degrees).field("perSecond", &LiquidEffect::perSecond);
    }
    void start() override;
    void update() override;

private:
    float rest_ = 0;
};

// Switches the liquid look of `object` on; objects without one are left alone.
void turnOnLiquid(SceneObject* object);

}  // namespace velmora
