/*
 * Animates a reward card with independent routines that start() sets going side by side: turning
 * rays, pulsing stars and a counting amount. Each one ends early if the part it needs is not there
 * when it begins, and the others carry on. showFor adds a timed hide on top, and the moment_
 * counter ties each hide to the showing that asked for it.
 */
#include "shell/kit/celebration.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/components.h"

#include "platform/core/engine.h"
#include "platform/motion/tweens.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

namespace {
constexpr double kRayTurnSeconds = 1;  // each second the rays turn a step further
constexpr float kRayStep = 20;         // degrees
constexpr double kTwinkleSeconds = 0.45;
constexpr double kCountSeconds = 0.6;
}  // namespace

void Celebration::start() {
    ops::playParticle(object().findInSubtree("Confetti"));
    startRoutine(turnRays());
    startRoutine(twinkle());
    startRoutine(countUp());
}

void Celebration::showFor(double seconds) {
    ops::show(&object());
    // Its first showing bursts as it starts; a later one bursts here.
    if (++moment_ > 1) ops::playParticle(object().findInSubtree("Confetti"));
    startRoutine(hideAfter(seconds, moment_));
}

Routine Celebration::hideAfter(double seconds, int moment) {
    co_await wait(seconds);
    // Shown for 2.6 s at time 0 and again at 1 s, the first hide wakes at 2.6 s holding moment 1
    // while moment_ is 2, and does nothing; the second hides the card at 3.6 s.
    if (moment == moment_) ops::show(&object(), false);
}

// A card without a Celebration is left as it is and is not shown either.
void celebrateMoment(SceneObject* card, double seconds) {
    if (auto* celebration = card ? card->get<Celebration>() : nullptr) celebration->showFor(seconds);
}

Routine Celebration::turnRays() {
    SceneObject* rays = object().findInSubtree("Rays");
    if (!rays) co_return;
    ObjectRef ref = rays->ref();
    for (float angle = 0;; angle -= kRayStep) {
        auto r = ref.lock();
        if (!r) co_return;
        // After 18 steps the angle is -360. Both the count and the rotation go up by 360, so the
        // picture looks the same and the next tween runs from 0 to -20; resetting the count alone
        // would spin the rays backwards.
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
    // Only grandchildren of the card are searched, and only once, so a star placed elsewhere or
    // added later does not twinkle.
    for (const auto& c : object().children())
        for (const auto& s : c->children())
            if (s->name.starts_with("Star")) stars.push_back(s);
    for (bool big = true;; big = !big) {
        for (const ObjectRef& s : stars)
            if (auto star = s.lock()) ops::scaleTo(star.get(), big ? Vec2{1.25f, 1.25f} : Vec2{1, 1}, kTwinkleSeconds);
        co_await wait(kTwinkleSeconds);
    }
}

// The amount is read each frame: the paying scene may write it after the card comes up.
Routine Celebration::countUp() {
    SceneObject* amount = object().findInSubtree("Amount");
    auto* own = amount ? amount->get<UIText>() : nullptr;
    if (!own) co_return;
    SceneObject* copy = amount->parent()->addChild("Amount_count");
    copy->ui = true;
    copy->localPosition = amount->localPosition;
    copy->size = amount->size;
    auto* shown = copy->add<UIText>();
    shown->fontSize = own->fontSize;
    shown->title = own->title;
    shown->color = own->color;
    shown->align = own->align;
    own->enabled = false;
    const ObjectRef amountRef = amount->ref(), copyRef = copy->ref();
    const double from = engine().time().now();
    // Ends after 0.6 s or at the first frame after showAmount. With an amount of 250, the copy
    // reads 0 at first and 125 at 0.3 s.
    for (double t = 0; t < kCountSeconds && !counted_; t = engine().time().now() - from) {
        auto a = amountRef.lock();
        auto c = copyRef.lock();
        if (!a || !c) co_return;
        const double share = std::clamp(t / kCountSeconds, 0.0, 1.0);
        c->get<UIText>()->text = std::to_string(static_cast<int>(std::lround(ops::readNumber(a.get()) * share)));
        co_await wait(0);
    }
    // The real text takes over from the copy, so the final figure is exact however the count
    // ended.
    if (auto a = amountRef.lock()) a->get<UIText>()->enabled = true;
    if (auto c = copyRef.lock()) c->setActive(false);
}

}  // namespace velmora
