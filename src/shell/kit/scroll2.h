#pragma once
#include <functional>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// A vertical drag with snap-back: the object follows the pointer up and down and goes back on
// release; a sideways swipe slides the scene's "scrol" panel one way or the other.
class Scroll2 : public Behaviour {
public:
    Vec3 screenPoint;
    Vec3 offset;
    std::vector<std::function<void()>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    Vec3 pos;
    bool check = false;  // set: a press keeps the earlier first press position
    Vec2 firstPressPos, secondPressPos, currentSwipe;
    bool flag = true;

    static void describe(Description<Scroll2>& d) {
        d.field("screenPoint", &Scroll2::screenPoint).field("check", &Scroll2::check).field("flag", &Scroll2::flag);
    }
    void onPress(const PointerEvent& ev) override;
    void onDrag(const PointerEvent& ev) override;
    void onRelease(const PointerEvent& ev) override;

private:
    // The grab point: the object's own local x with the pointer's height, at the set depth.
    Vec2 grabScreen(const PointerEvent& ev) const;
    Vec3 grabWorld(const PointerEvent& ev) const;
    void slidePanel(Vec3 to);
};

}  // namespace velmora
