/*
 * Steps a named sprite through a list of pictures from a routine, flipping it after each one. The
 * picture count links the steps: Animate raises it, and CompleteAnimation does nothing until it
 * equals the limit. Stopping changes a run number, which the loop checks after each wait.
 */
#include "activities/kitchen/bowl_mixing_animation.h"

#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/drag.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

void BowlMixingAnimation::start() {
    limit = static_cast<int>(animArray.size());
    Flag = true;
    counterOfLimit = 0;
}

void BowlMixingAnimation::StartAnimation() {
    if (!Flag) return;
    Flag = false;
    startRoutine(repeat(++run_));
    ops::fadeSprite(find(NameOfSprite), 1, 0.5);
}

// An interval of 0 or less waits for the next frame: one picture a frame, never a burst.
Routine BowlMixingAnimation::repeat(unsigned run) {
    for (;;) {
        co_await wait(waitInSeconds > 0 ? waitInSeconds : 0);
        // Start, stop, start gives runs 1, 2, 3: the loop holding 1 ends here, so two never step
        // together.
        if (run != run_) co_return;
        Animate();
    }
}

void BowlMixingAnimation::Animate() {
    if (counterOfLimit >= limit) return;
    SceneObject* target = find(NameOfSprite);
    auto* sprite = target ? target->get<SpriteRenderer>() : nullptr;
    // Returning before the count rises means the same picture is tried again next time.
    if (!sprite) return;
    sprite->sprite = animArray[counterOfLimit];
    startRoutine(flip());
    ++counterOfLimit;
}

void BowlMixingAnimation::ShakeLayer() { startRoutine(flip()); }

void BowlMixingAnimation::StopAnimation() {
    // The count is kept, so a later start resumes at the next picture.
    ++run_;
    Flag = true;
}

Routine BowlMixingAnimation::flip() {
    co_await wait(0.5);
    if (SceneObject* o = find(NameOfSprite))
        if (auto* s = o->get<SpriteRenderer>()) s->flipX = true;
    co_await wait(0.5);
    if (SceneObject* o = find(NameOfSprite))
        if (auto* s = o->get<SpriteRenderer>()) s->flipX = false;
}

void BowlMixingAnimation::CompleteAnimation(const std::string& outObj, const std::string& inObj, float inObjPosX,
                                            float inObjPosY, float moveDuration) {
    // An empty list passes at once, as both are 0.
    if (counterOfLimit != limit) return;
    SceneObject* out = find(outObj);
    if (out) {
        if (auto* drag = out->get<Drag>()) out->removeComponent(drag);
        // Off the right of the screen.
        tweenTo(out, TweenKind::Position, {20, out->position().y, 0}, moveDuration, nullptr, 2);
    }
    tweenTo(find(inObj), TweenKind::LocalPosition, {inObjPosX, inObjPosY, 0}, moveDuration, nullptr, 2.5);
}

}  // namespace velmora
