#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class Drag;

// What dragging one named object does in its scene. Every part is optional.
struct DragRule {
    std::function<void(Drag&)> press;    // after the press step (hide hints, raise sorting orders, sounds)
    std::function<void(Drag&)> drag;     // after every movement, before the drop test (rubbing goes here)
    std::string dropTarget;              // a sprite object; empty: this object is never dropped
    std::function<void(Drag&)> onDrop;   // the controller operation a drop calls (see callController)
    std::function<void(Drag&)> release;  // after the object went back to its position at press
};

// A drop's controller operation: the single instance of `Controller` in the scene, looked up
// when the drop happens; none or several log and skip.
template <class Controller>
std::function<void(Drag&)> callController(void (Controller::*operation)());

// The pointer-drag behaviour: the object follows the pointer, keeping the offset it was grabbed
// at, and goes back on release. A rule for its name can make a drop onto a target sprite call
// the scene's controller; the drop removes the behaviour and the box collider, so the object
// stays where it was dropped and takes no more presses. There is one pointer, so nothing
// switches multi-touch off, and the cursor always shows.
class Drag : public Behaviour {
public:
    Vec3 screenPoint;  // the depth of the pointer in world space; nothing sets it
    Vec3 offset;       // object position minus pointer position, taken at press
    Vec3 pos;          // the object's position at press
    std::vector<std::function<void()>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    bool flag = false;  // written by the hand-spa rules

    static void describe(Description<Drag>& d) {
        d.field("screenPoint", &Drag::screenPoint).field("flag", &Drag::flag);
    }

    // A scene adds the rules of its draggable objects, usually from its controller's awake();
    // they hold while `owner`'s object lives, so they end with the scene. A later rule for the
    // same name wins.
    static void addRule(const Behaviour& owner, const std::string& objectName, DragRule rule);
    // The Drag on `object`, added if it has none (adding twice never stacks two).
    static Drag* addTo(SceneObject& object);

    void onPress(const PointerEvent& ev) override;
    void onDrag(const PointerEvent& ev) override;
    void onRelease(const PointerEvent& ev) override;

    bool dropped() const { return dropped_; }

private:
    std::optional<DragRule> rule() const;
    Vec3 pointerWorld(const PointerEvent& ev) const { return {ev.world.x, ev.world.y, screenPoint.z}; }
    void drop(const DragRule& rule);

    bool dropped_ = false;
};

template <class Controller>
std::function<void(Drag&)> callController(void (Controller::*operation)()) {
    return [operation](Drag& drag) {
        auto found = drag.engine().template all<Controller>();
        if (found.size() != 1) {
            drag.engine().log().warn("Drag: " + std::to_string(found.size()) + " controllers for the drop of \"" +
                                     drag.object().name + "\"; the drop calls nothing");
            return;
        }
        (found.front()->*operation)();
    };
}

}  // namespace velmora
