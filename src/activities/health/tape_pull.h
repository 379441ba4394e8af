#pragma once
#include "platform/core/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// A measuring tape answers a pull as it answers a press: a drag that starts on it and goes a
// little way presses its button once, so a player who follows the traced hand measures too.
class TapePull : public Behaviour {
public:
    static constexpr float kPullUnits = 0.3f;  // how far a drag goes before it counts as a pull

    static void describe(Description<TapePull>&) {}

    void onUiPress(const PointerEvent& ev) override;
    void onUiDrag(const PointerEvent& ev) override;

private:
    Vec2 from_;
    bool pulled_ = false;
};

}  // namespace velmora
