/*
 * Runs a quiz round from its intro to the claiming of its reward. Question_Active brings a
 * question in piece by piece, and update watches counter until it reaches kQuestions, then shrinks
 * the board and starts the result panel. Next_btn works out the reward and keeps it in number1,
 * which claim_btn passes on, so Next has to come before the claim. The timed parts are routines,
 * so they go on after the call that started them has returned.
 */
#include "activities/quiz/answershow_script.h"

#include "activities/quiz/quiz_pictures.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "platform/store/prefs_store.h"
#include "progress/claim.h"
#include "progress/paying_step.h"
#include "progress/sound_cue.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"
#include "shell/music_rules.h"

namespace velmora {

void Answershow_script::start() {
    applyMusicRule(*this, MusicRule::Silent);
    startRoutine(intro());
}

// kWrongPicture is the highest index in use, so the list needs 7 entries: with 6 the check reports
// a problem, with 7 it returns empty text.
std::string Answershow_script::checkSetup() const {
    if (number_arrays.size() <= kWrongPicture)
        return "Answershow_script.number_arrays needs " + std::to_string(kWrongPicture + 1) + " card pictures";
    return {};
}

void Answershow_script::update() {
    // ">=": however the count got there, the round ends once, and never runs on past its end.
    if (counter < kQuestions || helper) return;
    // Set before the routine starts: showResult is still waiting when the next update comes, and
    // without this flag that update would start it again.
    helper = true;
    if (auto board = Mainpanel.lock()) tweenTo(board.get(), TweenKind::Scale, {0, 0, board->localScale.z}, 0.1);
    startRoutine(showResult());
}

Routine Answershow_script::intro() {
    co_await wait(0.5);
    ops::startIntro(Anim.lock().get(), false);
    co_await wait(1);
    if (auto anim = Anim.lock()) anim->setActive(false);
    if (SceneObject* board = find("BPanel")) moveTo(board->ref(), "panel_ref", 0.5, nullptr);
}

void Answershow_script::Question_Active(SceneObject* question) {
    if (question) startRoutine(questionIn(question->ref()));
}

Routine Answershow_script::questionIn(ObjectRef ref) {
    auto question = ref.lock();
    if (!question) co_return;
    // A question still to come waits switched off, so its buttons catch no taps meant for the
    // question on show.
    question->setActive(true);
    play("options_sound");
    ops::showImage(question.get());
    co_await wait(0.3);
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) co_await wait(0.2);
        if (!(question = ref.lock())) co_return;
        ops::showImage(question->child(i));
        play("options_sound");
    }
}

Routine Answershow_script::showResult() {
    SceneObject* result = find("Result");
    if (!result) co_return;
    PrefsStore& prefs = engine().prefs();
    // Read from the store, not from this object's count field, so the totals must have been saved
    // before the round ends.
    ops::writeText(result->child(2), std::to_string(prefs.getInt("count")));
    ops::writeText(result->child(1), std::to_string(kQuestions));
    ops::writeText(result->child(3), std::to_string(prefs.getInt("score")));
    co_await wait(1);
    moveTo(result->ref(), "Popup", 0.5, "OutBounce");
    if (auto* sound = result->get<Sound>()) sound->play();
    // Longer than the panel's 0.5 second move, so the particles start once it has landed.
    co_await wait(0.7);
    playEffect("Finish_particles");
    if (SceneObject* next = find("Next_btn")) {
        moveTo(next->ref(), "Finish_ref", 0.3, "OutBounce");
        guide::lightNext(next);  // the one thing left to press
    }
    play("btn_appear");
}

// The result panel's Next stays in view under the card, done.
void Answershow_script::Next_btn() {
    guide::markDone(find("Next_btn"));
    if (auto bench = Scrore_bar.lock()) bench->setActive(false);
    number1 = offerReward(*this, payments::quizRound, {.card = popup, .amounts = {Text1}, .showAfter = 1});
}

void Answershow_script::claim_btn() {
    // Stored before the claim routine starts, so it does not depend on that routine reaching its
    // end.
    engine().prefs().setInt("Quiz_scene", 1);
    startRoutine(runClaim(*this, payments::quizRound, number1, coins_pos));
}

// The pointer leads into number_arrays itself, so it holds only until that list is resized.
const Sprite* Answershow_script::picture(std::size_t index) const {
    if (index < number_arrays.size()) return &number_arrays[index];
    engine().log().warn("Answershow_script: no card picture " + std::to_string(index) + " in number_arrays");
    return nullptr;
}

void Answershow_script::play(const std::string& soundObject) const {
    playSoundObject(engine(), &object(), soundObject);
}

void Answershow_script::playEffect(const std::string& effectObject) const {
    SceneObject* o = find(effectObject);
    if (!o) return;
    if (auto* fx = o->get<ParticleEffect>()) fx->play();
    if (auto* sound = o->get<Sound>()) sound->play();
}

// Without an object called restName nothing moves.
void Answershow_script::moveTo(ObjectRef what, const std::string& restName, double seconds, const char* ease) const {
    if (SceneObject* rest = find(restName)) tweenTo(what.lock().get(), TweenKind::Position, rest->position(), seconds, ease);
}

}  // namespace velmora
