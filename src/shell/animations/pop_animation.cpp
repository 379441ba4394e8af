#include "shell/animations/pop_animation.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace velmora {

namespace {
constexpr float kRate = 3.5f;  // phase progress per second of game time

float smoothstep(float from, float to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return from + (to - from) * (t * t * (3.f - 2.f * t));
}

// One phase: every frame its progress grows by frame time × kRate and x, y follow the curve;
// it ends after the frame in which the progress passes 1. `alive` is false when the card went away.
Routine phase(ObjectRef card, Vec2 from, Vec2 to, bool& alive) {
    alive = false;
    for (float t = 0; t <= 1;) {
        auto o = card.lock();
        if (!o || o->destroyed()) co_return;
        t += static_cast<float>(o->engine().time().deltaTime()) * kRate;
        o->localScale.x = smoothstep(from.x, to.x, t);
        o->localScale.y = smoothstep(from.y, to.y, t);
        o.reset();
        co_await wait(0);
    }
    alive = true;
}
}  // namespace

Routine popAnimation(ObjectRef card, float overshoot, float settle) {
    auto o = card.lock();
    if (!o) co_return;
    const Vec2 start{o->localScale.x - 0.5f, o->localScale.y - 0.5f};
    const Vec2 peak{start.x + overshoot, start.y + overshoot};
    o.reset();  // hold the card only through its checked reference across waits
    bool alive = false;
    co_await phase(card, start, peak, alive);
    if (!alive) co_return;
    if (auto again = card.lock(); !again || again->localScale.x < peak.x - 1e-4f) co_return;
    co_await phase(card, peak, {settle, settle}, alive);
}

}  // namespace velmora
