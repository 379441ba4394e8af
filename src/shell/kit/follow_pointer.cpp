/*
 * Turns pointer events into the shared steps of a drag, telling the listeners before the derived
 * drag's own hook runs. Once letGo_ is set, all three handlers return at once.
 */
#include "shell/kit/follow_pointer.h"

#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/drawn_bounds.h"

namespace velmora {

namespace {
void notify(const std::vector<std::function<void()>>& listeners) {
    for (auto& f : listeners) f();
}
}  // namespace

void FollowPointer::onPress(const PointerEvent& ev) {
    if (letGo_) return;
    // An object at (5, 2) grabbed at (4, 2) keeps the offset (1, 0), so dragging to (7, 3) puts it
    // at (8, 3).
    offset = object().position() - grabPoint(ev);
    notify(ActionDownEvent);
    // Read after the listeners, so one that moves the object also changes where it returns to.
    pos = object().position();
    pressed(ev);
}

void FollowPointer::onDrag(const PointerEvent& ev) {
    if (letGo_) return;
    object().setPosition(grabPoint(ev) + offset);
    notify(ActionMoveEvent);
    moved(ev);
}

void FollowPointer::onRelease(const PointerEvent& ev) {
    if (letGo_) return;
    notify(ActionUpEvent);
    // A glide a drag frame started (a clipper's snap onto a nail) would carry it off again.
    engine().tweens().killMovesOf(&object());
    goBack();
    released(ev);
}

bool FollowPointer::over(const SceneObject& area) const {
    auto bounds = drawnBounds(area);
    return bounds && bounds->strictlyContains(object().position().xy());
}

void FollowPointer::letGoOf(SceneObject& object, FollowPointer* drag) {
    if (drag) {
        drag->letGo_ = true;
        object.removeComponent(drag);
    }
    if (auto* collider = object.get<BoxCollider>()) object.removeComponent(collider);
}

}  // namespace velmora
