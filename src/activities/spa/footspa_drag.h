#pragma once
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The foot spa's placed tool: it follows the finger and goes back where it was picked up on
// release; on the way it wears away the marks its name cleans (foot_marks.h). There is one
// pointer, so nothing switches multi-touch off.
class Footspa_Drag : public Behaviour {
public:
    Vec3 offset;  // object position minus pointer position, taken at press
    Vec3 pos;     // the object's position at press
    std::vector<std::function<void()>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    static void describe(Description<Footspa_Drag>&) {}

    // The behaviour on `tool`, added if it has none (never two).
    static Footspa_Drag* addTo(SceneObject& tool);
    // Takes the behaviour and the box collider off `tool`: it can no longer be picked up.
    static void removeFrom(SceneObject& tool);

    void onPress(const PointerEvent& ev) override;
    void onDrag(const PointerEvent& ev) override;
    void onRelease(const PointerEvent& ev) override;

private:
    void pulseMarks();
    void rubMarks();

    bool removed_ = false;
};

}  // namespace velmora
