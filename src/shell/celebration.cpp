/*
 * Plays a card's confetti once and runs two endless routines beside it, one turning the rays and
 * one scaling the stars. Both hold their objects by reference and lock them at each step.
 */
#include "shell/celebration.h"

#include <vector>

#include "platform/engine.h"
#include "platform/tweens.h"
#include "shell/scene_ops.h"

namespace velmora {

namespace {
constexpr double kRayTurnSeconds = 1;  // each second the rays turn a step further
constexpr float kRayStep = 20;         // degrees
constexpr double kTwinkleSeconds = 0.45;
}  // namespace

void Celebration::start() {
    ops::playParticle(object().findInSubtree("Confetti"));
    startRoutine(turnRays());
    startRoutine(twinkle());
}

Routine Celebration::turnRays() {
    SceneObject* rays = object().findInSubtree("Rays");
    if (!rays) co_return;
    ObjectRef ref = rays->ref();
    for (float angle = 0;; angle -= kRayStep) {
        auto r = ref.lock();
        if (!r) co_return;
        // Tween targets are absolute. After 18 steps angle is -360, so it and the rotation both
        // gain 360: the picture stays put and the next target is -20, not -380.
        if (angle <= -360) {  // a whole turn: start the count again where it stands
            angle += 360;
            r->localRotation += 360;
        }
        tweenTo(r.get(), TweenKind::LocalRotation, {angle - kRayStep, 0, 0}, kRayTurnSeconds, "Linear");
        co_await wait(kRayTurnSeconds);
    }
}

Routine Celebration::twinkle() {
    std::vector<ObjectRef> stars;
    // Only grandchildren of this object are searched, by name prefix, and only once.
    for (const auto& c : object().children())
        for (const auto& s : c->children())
            if (s->name.starts_with("Star")) stars.push_back(s);
    // Stars grow on one beat and shrink on the next, 0.9 seconds for both.
    for (bool big = true;; big = !big) {
        for (const ObjectRef& s : stars)
            if (auto star = s.lock()) ops::scaleTo(star.get(), big ? Vec2{1.25f, 1.25f} : Vec2{1, 1}, kTwinkleSeconds);
        co_await wait(kTwinkleSeconds);
    }
}

}  // namespace velmora
