#pragma once
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace velmora {

// What every drag of the game shares. Pressed, the object keeps the offset between itself and
// where the pointer grabbed it; each movement puts it at the grab point plus that offset, so it
// never jumps to centre under the finger; released, it goes back to where it stood at press. A
// drag behaviour adds only its own rules, after the shared part of each step: what a press does,
// what a movement over a mark or a target does, what a release does. Letting go for good (a drop,
// a finished tool) takes the behaviour and the box collider off, so the object stays where it is
// and takes no more presses. A drag on a UI rect calls the three steps from its UI hooks. There is
// one pointer, so nothing switches multi-touch off, and the cursor always shows.
class FollowPointer : public Behaviour {
public:
    Vec3 offset;  // object position minus grab point, taken at press
    Vec3 pos;     // the object's position at press
    std::vector<std::function<void()>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    void onPress(const PointerEvent& ev) final;
    void onDrag(const PointerEvent& ev) final;
    void onRelease(const PointerEvent& ev) final;

    // Whether the object stands strictly inside `area`'s drawn bounds on both axes (an area with no
    // sprite holds nothing).
    bool over(const SceneObject& area) const;
    // Set once the drag has let go for good: its removal lands at the frame's end, and until then
    // it moves and returns nothing.
    bool letGo() const { return letGo_; }

protected:
    // Where the pointer holds the object: its world point at depth 0 unless a drag grabs otherwise.
    virtual Vec3 grabPoint(const PointerEvent& ev) const { return {ev.world.x, ev.world.y, 0}; }
    // Where a release takes the object: back to `pos` at once, unless a drag glides back instead.
    virtual void goBack() { object().setPosition(pos); }
    // The drag's own rules, each after the shared part of its step.
    virtual void pressed(const PointerEvent&) {}
    virtual void moved(const PointerEvent&) {}
    virtual void released(const PointerEvent&) {}

    // Takes `drag` (when the object has one) and the box collider off `object`.
    static void letGoOf(SceneObject& object, FollowPointer* drag);

private:
    bool letGo_ = false;
};

// The drag behaviour `D` with the two steps that offer it and take it back.
template <class D>
class FollowPointerOf : public FollowPointer {
public:
    // The drag on `object`, added if it has none: a step that offers a tool twice never stacks two.
    static D* addTo(SceneObject& object) {
        if (auto* existing = object.get<D>()) return existing;
        return object.add<D>();
    }
    // Takes the drag and the box collider off `object`, whichever it has: the object stays where it
    // is and takes no more presses.
    static void removeFrom(SceneObject& object) { letGoOf(object, object.get<D>()); }
};

}  // namespace velmora
