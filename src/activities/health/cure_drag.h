#pragma once
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

class Medical_script;

// The medicated pad of the treatment: it follows the pointer, keeping the offset it was grabbed
// at, and snaps back to where it was pressed on every release. Over a wound it dabs the wound
// fainter frame by frame; a wound already faded out counts as clean the next time the pad passes
// over it. The game has one pointer, so there is no multi-touch to switch off.
class Cure_drag : public Behaviour {
public:
    static constexpr float kFadeStep = 0.05f;

    Vec3 offset;  // object minus pointer, taken at press
    Vec3 pos;     // the object's position at press
    std::vector<std::function<void()>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    static void describe(Description<Cure_drag>&) {}

    void onPress(const PointerEvent& ev) override;
    void onDrag(const PointerEvent& ev) override;
    void onRelease(const PointerEvent& ev) override;

private:
    bool isPad() const;
    void rubWounds();
    void pulseWounds();
    Medical_script* controller() const;
};

}  // namespace velmora
