#pragma once
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

namespace velmora {

// A vertical drag with snap-back: the object follows the pointer up and down and goes back on
// release; a sideways swipe slides the scene's "scrol" panel one way or the other.
class Scroll2 : public FollowPointer {
public:
    Vec3 screenPoint;
    bool check = false;  // set: a press keeps the earlier first press position
    Vec2 firstPressPos, secondPressPos, currentSwipe;
    bool flag = true;

    static void describe(Description<Scroll2>& d) {
        d.field("screenPoint", &Scroll2::screenPoint).field("check", &Scroll2::check).field("flag", &Scroll2::flag);
    }

protected:
    // The grab point: the object's own local x with the pointer's height, at the set depth.
    Vec3 grabPoint(const PointerEvent& ev) const override;
    void pressed(const PointerEvent& ev) override;
    void released(const PointerEvent& ev) override;

private:
    Vec2 grabScreen(const PointerEvent& ev) const;
    void slidePanel(Vec3 to);
};

}  // namespace velmora
