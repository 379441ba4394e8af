/*
 * Handlers for the quiz result card, tied together by number1 and number2: submit() stores the
 * amounts it offers there and claim_btn() pays whatever they hold, so submit() has to come first.
 * Next_btn() runs showResult(), which fills in the card and slides it into place.
 */
#include "progress/contest_script.h"

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/motion/particles.h"
#include "platform/store/prefs_store.h"
#include "progress/claim.h"
#include "progress/paying_step.h"
#include "progress/sound_cue.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

namespace {

void setActive(const ObjectRef& ref, bool on) {
    if (auto o = ref.lock()) o->setActive(on);
}

}  // namespace

Routine Contest_script::showResult() {
    SceneObject* card = find("popup");
    if (!card) co_return;
    SceneObject* face = card->child(0);
    PrefsStore& prefs = engine().prefs();
    if (face) {
        ops::writeText(face->child(3), std::to_string(prefs.getInt("count")));
        ops::writeText(face->child(2), "10");
        ops::writeText(face->child(4), std::to_string(prefs.getInt("score")));
    }
    co_await wait(1);
    if (auto* s = card->get<Sound>()) s->play();
    tweenTo(card, TweenKind::LocalPosition, {223.255f, -688.8f, card->localPosition.z}, 0.5, "OutBounce");
    co_await wait(1);
    if (SceneObject* fx = find("Finsish_particle"))
        if (auto* p = fx->get<ParticleEffect>()) p->play();
}

void Contest_script::submit() {
    setActive(Scrore_bar, false);
    const std::vector<int> offered = offerRewards(
        *this, payments::quizResultCard, {.card = popup, .amounts = {Text1, Text2}, .showAfter = 1, .sound = "Popup_sound"});
    // The amounts come in the order of the payment's rewards, gems at 0 and coins at 1.
    number1 = offered[0];
    number2 = offered[1];
}

void Contest_script::claim_btn() {
    // Each pair must keep that same order, because the payment's steps pick their reward by index.
    startRoutine(runClaim(*this, payments::quizResultCard, {{number1, diamond_pos}, {number2, coins_pos}}));
}

void Contest_script::close_offerbtn() { setActive(popup1, false); }

}  // namespace velmora
