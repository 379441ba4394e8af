#include "shell/kit/page_swipe.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace velmora {

namespace {
// Pointer points are reference pixels, so the screen is always this wide.
constexpr float kScreenWidth = Camera::kWidth;

float smoothstep01(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}
}  // namespace

void PageSwipe::start() { panelLocation = object().position(); }

void PageSwipe::onUiPress(const PointerEvent& ev) {
    pressX_ = ev.screen.x;
    ++move_;  // the finger holds the panel now
}

void PageSwipe::onUiDrag(const PointerEvent& ev) {
    object().setPosition(panelLocation - Vec3{pressX_ - ev.screen.x, 0, 0});
}

void PageSwipe::onUiRelease(const PointerEvent& ev) {
    const float p = (pressX_ - ev.screen.x) / kScreenWidth;
    Vec3 target = panelLocation;
    if (std::abs(p) >= percentThreshold) {
        if (p > 0 && currentPage < totalPages) {
            ++currentPage;
            target = panelLocation + Vec3{-kScreenWidth, 0, 0};
        } else if (p < 0 && currentPage >= 2) {
            --currentPage;
            target = panelLocation + Vec3{kScreenWidth, 0, 0};
        }
    }
    panelLocation = target;
    startRoutine(smoothMove(object().position(), target, ++move_));
}

Routine PageSwipe::smoothMove(Vec3 from, Vec3 to, std::uint64_t move) {
    // No easing time (or a negative one) would divide by zero: the panel goes there at once.
    if (easing <= 0) {
        object().setPosition(to);
        co_return;
    }
    for (float t = 0; t <= 1;) {
        if (move != move_) co_return;
        t += static_cast<float>(engine().time().deltaTime()) / easing;
        object().setPosition(lerp(from, to, smoothstep01(t)));
        co_await wait(0);
    }
}

}  // namespace velmora
