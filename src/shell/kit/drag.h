#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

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

// The pointer-drag behaviour: the object follows the pointer and goes back on release
// (FollowPointer). A rule for its name can make a drop onto a target sprite call the scene's
// controller; the drop lets go for good, so the object stays where it was dropped and takes no
// more presses.
class Drag : public FollowPointerOf<Drag> {
public:
    Vec3 screenPoint;   // the depth of the pointer in world space; nothing sets it
    bool flag = false;  // written by the hand-spa rules

    static void describe(Description<Drag>& d) {
        d.field("screenPoint", &Drag::screenPoint).field("flag", &Drag::flag);
    }

    // A scene adds the rules of its draggable objects, usually from its controller's awake();
    // they hold while `owner`'s object lives, so they end with the scene. A later rule for the
    // same name wins.
    static void addRule(const Behaviour& owner, const std::string& objectName, DragRule rule);

protected:
    Vec3 grabPoint(const PointerEvent& ev) const override { return {ev.world.x, ev.world.y, screenPoint.z}; }
    void pressed(const PointerEvent& ev) override;
    void moved(const PointerEvent& ev) override;
    void released(const PointerEvent& ev) override;

private:
    std::optional<DragRule> rule() const;
    void drop(const DragRule& rule);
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
