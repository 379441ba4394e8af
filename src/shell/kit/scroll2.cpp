#include "shell/kit/scroll2.h"

#include <cmath>

#include "platform/core/engine.h"

namespace velmora {

Vec2 Scroll2::grabScreen(const PointerEvent& ev) const { return {object().localPosition.x, ev.screen.y}; }

Vec3 Scroll2::grabPoint(const PointerEvent& ev) const {
    const Vec2 w = engine().camera().screenToWorld(grabScreen(ev));
    return {w.x, w.y, screenPoint.z};
}

void Scroll2::pressed(const PointerEvent& ev) {
    if (!check) firstPressPos = grabScreen(ev);
}

// Back where it was pressed (the snap-back has run), the swipe is measured from the object's x.
void Scroll2::released(const PointerEvent& ev) {
    secondPressPos = grabScreen(ev);
    const Vec2 d = secondPressPos - firstPressPos;
    const float length = std::hypot(d.x, d.y);
    // A release where the press was is no swipe (and has no direction to normalise).
    if (length == 0) {
        currentSwipe = {};
        return;
    }
    currentSwipe = d * (1 / length);
    if (currentSwipe.y <= -0.5f || currentSwipe.y >= 0.5f) return;
    if (currentSwipe.x < 0) slidePanel({1979, 0, 0});
    else if (currentSwipe.x > 0) slidePanel({0, 2.84f, 0});
}

void Scroll2::slidePanel(Vec3 to) {
    tweenTo(find("scrol"), TweenKind::LocalPosition, to, 0.7, "Linear");
}

}  // namespace velmora
