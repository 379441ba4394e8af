/*
 * Turns a press on a quiz option into a run of one of the two answer routines. Both handlers go
 * through select, which finds the scene's Answershow_script, turns away an option whose button is
 * off, notes the option in the shared QuizClick and starts the chosen routine.
 */
#include "activities/quiz/quiz_round_script.h"

#include "activities/quiz/answershow_script.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {

// The answer routines of the scene's one Answershow_script; null (and a warning) without one.
Answershow_script* sceneShow(Engine& engine) {
    auto shows = engine.all<Answershow_script>();
    if (shows.empty()) engine.log().warn("QuizRound_script: no Answershow_script in the scene");
    return shows.empty() ? nullptr : shows.front();
}

}  // namespace

std::string QuizRound_script::checkSetup() const {
    if (!previous_ques.lock()) return "QuizRound_script.previous_ques names no question";
    if (!Answer) return "QuizRound_script.Answer needs the right option's picture";
    if (!object().child(0) || !object().child(0)->get<UIImage>()) return "a quiz option needs its mark image as child 0";
    for (const ObjectRef* card : {&star1, &star2, &star3}) {
        auto c = card->lock();
        if (!c || !c->child(1)) return "QuizRound_script score cards need a glitter child 0 and a value child 1";
    }
    return {};
}

// Compares pictures by name, so two sprites with the same name match. An option without a picture
// is wrong.
bool QuizRound_script::isRight() const {
    auto* image = object().get<UIImage>();
    return image && image->sprite && spriteName(image->sprite) == spriteName(Answer);
}

// An option without a Button counts as open.
bool QuizRound_script::open() const {
    auto* button = object().get<Button>();
    return !button || button->interactable;
}

void QuizRound_script::Answer_selection() { select(&Answershow_script::Answer_show); }

void QuizRound_script::Answer_selection1() { select(&Answershow_script::Answer_show1); }

void QuizRound_script::select(Routine (Answershow_script::*mode)(QuizRound_script&)) {
    Answershow_script* show = sceneShow(engine());
    if (!show || !open()) return;
    // Noted before the routine starts, so the routine can already read which option was pressed.
    engine().single<QuizClick>().click_object = object().ref();
    startRoutine((show->*mode)(*this));
}

}  // namespace velmora
