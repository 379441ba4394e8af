#pragma once
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The hall's drag: the object follows the pointer and goes back on release; a tool wipes the
// spots it passes over, and rubbish or the banner drops the moment it enters its target (the
// drop removes this behaviour and the box collider, so the object stays and takes no presses).
// What each name does is tabled in hall_rules.h.
class Stagecleaning_Drag : public Behaviour {
public:
    Vec3 offset;  // object position minus pointer position, taken at press
    Vec3 pos;     // the object's position at press
    std::vector<std::function<void()>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    bool flag = true;  // kept for scenes that set it; nothing reads it

    static void describe(Description<Stagecleaning_Drag>& d) { d.field("flag", &Stagecleaning_Drag::flag); }

    // The behaviour on `object`, added if it has none (never two).
    static Stagecleaning_Drag* addTo(SceneObject& object);
    // Takes the behaviour and the box collider off `object`: it can no longer be pressed.
    static void removeFrom(SceneObject& object);

    void onPress(const PointerEvent& ev) override;
    void onDrag(const PointerEvent& ev) override;
    void onRelease(const PointerEvent& ev) override;

private:
    void wipe();
    void dropTest();

    bool dropped_ = false;
};

}  // namespace velmora
