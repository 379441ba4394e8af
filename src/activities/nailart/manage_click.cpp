/*
 * Handles the choice of nail shape and the hint card. Start makes both hands pressable and
 * schedules the card; a shape button then reaches Change2, which finds the shape by its picture's
 * name, dresses the nail, stores the shape number in NailArt_selection and has the items of all
 * three panels update themselves. The routines hold object references and look them up again after
 * waits.
 */
#include "activities/nailart/manage_click.h"

#include <algorithm>

#include "activities/nailart/nailart_selection.h"
#include "platform/core/engine.h"
#include "platform/motion/time.h"
#include "platform/scene/components.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

void enableSpriteButton(SceneObject* o) {
    if (auto* button = o ? o->get<Button>() : nullptr) button->interactable = true;
}

float smoothStep(float from, float to, float t) {
    // The clamp keeps a late frame from overshooting. The curve is flat at both ends: t = 0.25
    // covers about 0.16 of the way, t = 0.5 exactly half.
    t = std::clamp(t, 0.f, 1.f);
    return from + (to - from) * t * t * (3 - 2 * t);
}

// The button of every entry of a panel's row.
template <class F>
void eachItem(SceneObject* row, F f) {
    // Goes row, entry, first child, item; an entry whose first child has no NailArt_selection is
    // passed over.
    if (!row) return;
    for (auto& entry : row->children())
        if (SceneObject* button = entry->child(0))
            if (auto* item = button->get<NailArt_selection>()) f(*item);
}

}  // namespace

void ManageClick::start() {
    enableSpriteButton(find("Hand1"));
    enableSpriteButton(find("Hand2"));
    startRoutine(popupAfter(1));
}

Routine ManageClick::popupAfter(double seconds) {
    co_await wait(seconds);
    SceneObject* card = live(popup);
    if (!card) co_return;
    show(card);
    playSound(card);
    // The pop runs as its own routine, so the two seconds below include it.
    PopUpAnimation(card);
    co_await wait(2);
    // Goes through the reference again, as the card pointer may be stale after the wait.
    show(popup, false);
}

void ManageClick::PopUpAnimation(SceneObject* target) {
    if (target) startRoutine(popIn(target->ref()));
}

Routine ManageClick::popIn(ObjectRef ref) {
    SceneObject* o = live(ref);
    if (!o) co_return;
    // From scale 1 the card starts at 0.5, swells to 1.1 and settles at 1. At 3.5 units of t a
    // second, each leg takes about 0.29 seconds. Only x and y change.
    const Vec3 start = o->localScale - Vec3{0.5f, 0.5f, 0.5f};
    const Vec3 target = start + Vec3{0.6f, 0.6f, 0.6f};
    for (float t = 0; t <= 1;) {
        if (!(o = live(ref))) co_return;
        o->localScale = {smoothStep(start.x, target.x, t), smoothStep(start.y, target.y, t), o->localScale.z};
        co_await wait(0);
        t += 3.5f * static_cast<float>(engine().time().deltaTime());
    }
    for (float t = 0; t <= 1;) {
        if (!(o = live(ref))) co_return;
        o->localScale = {smoothStep(target.x, 1, t), smoothStep(target.y, 1, t), o->localScale.z};
        co_await wait(0);
        t += 3.5f * static_cast<float>(engine().time().deltaTime());
    }
    // Both loops stop once t passes 1, without drawing that last point, so the final scale is set
    // here.
    if ((o = live(ref))) o->localScale = {1, 1, o->localScale.z};
}

void ManageClick::Change2(SceneObject* button) {
    playSound(find("Itemsound"));
    auto* image = button ? button->get<UIImage>() : nullptr;
    if (image)
        for (std::size_t i = 0; i < Nails_Type.size(); ++i) {
            // The button and the list are matched by sprite name, so a shape's button must show a
            // picture named as in Nails_Type.
            if (Nails_Type.name(i) != spriteName(image->sprite)) continue;
            playSound(find("Nail_sound"));
            setSprite(find("Nail"), Nails_Type[i]);
            if (i < Nailshades.size()) setSprite(find("Nailshades"), Nailshades[i]);
            playEffect(find("SparkleWhite"));
            // Shape numbers count from 1: the picture at index 2 is stored as 3. This happens
            // before the items are told to change.
            NailArt_selection::nailType() = static_cast<int>(i) + 1;
            lightOnly(button->parent(), button);
            break;
        }
    // The items update on every press, even when no shape matched.
    eachItem(live(Nailpattern_object), [](NailArt_selection& item) { item.Nailpattern_change(); });
    eachItem(live(Nailpaint_object), [](NailArt_selection& item) { item.Nailpaint_change(); });
    eachItem(live(NailBeads_object), [](NailArt_selection& item) { item.NailBeads_change(); });
    guide::lightNext(find("Back_btn"));
}

}  // namespace velmora
