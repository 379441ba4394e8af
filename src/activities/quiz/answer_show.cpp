// The two answer modes of the quiz round and what a finished question leaves behind.
#include "activities/quiz/answershow_script.h"
#include "activities/quiz/quiz_pictures.h"
#include "activities/quiz/quiz_round_script.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

namespace {

constexpr int kRightAnswerPoints = 30;

ScoreCards cardsOf(const QuizRound_script& option) { return {option.star1, option.star2, option.star3}; }

// An option's mark (its child 0) shown: green over a right answer, red over a wrong one.
void glow(SceneObject* option, bool right) {
    SceneObject* mark = option ? option->child(0) : nullptr;
    ops::showImage(mark);
    if (auto* image = mark ? mark->get<UIImage>() : nullptr)
        image->color = Color::fromHex(right ? "#43A047" : "#E53935").withAlpha(0.45f);
}

// The option the player pressed glows for what it was.
void markPicked(Engine& engine, bool right) { glow(engine.single<QuizClick>().click_object.lock().get(), right); }

// After a wrong pick the right answer of the question glows green beside it, so the player learns it.
void markRightAnswer(const QuizRound_script& picked) {
    SceneObject* question = picked.previous_ques.lock().get();
    if (!question) return;
    for (const auto& option : question->children())
        if (auto* o = option->get<QuizRound_script>(); o && o->isRight()) glow(option.get(), true);
}

}  // namespace

Routine Answershow_script::Answer_show(QuizRound_script& option) {
    if (!option.isRight()) co_return;  // a wrong pick in this mode leaves the question open
    // Accepted: the options go off at once, so a second tap cannot answer again.
    closeOptions(option.previous_ques.lock().get());
    markPicked(engine(), true);
    play("Tick_sound");
    co_await rightFeedback(option, true);
}

Routine Answershow_script::Answer_show1(QuizRound_script& option) {
    const bool right = option.isRight();
    closeOptions(option.previous_ques.lock().get());
    markPicked(engine(), right);
    if (!right) markRightAnswer(option);
    play("Tick_sound");
    if (right) co_await rightFeedback(option, false);
    else co_await wrongFeedback(option);
}

Routine Answershow_script::rightFeedback(QuizRound_script& option, bool judgesDraw) {
    co_await wait(0.2);
    playEffect("Sparkles");
    std::array<std::size_t, 3> values{kRightPicture, kRightPicture, kRightPicture};
    if (judgesDraw)
        for (auto& v : values) v = static_cast<std::size_t>(engine().random().range(0, 5));
    std::array<Sprite, 3> pictures;
    for (std::size_t i = 0; i < 3; ++i) {
        const Sprite* p = picture(values[i]);
        if (!p) co_return;
        pictures[i] = *p;
    }
    const ScoreCards cards = cardsOf(option);
    cards.setPictures(pictures);
    co_await wait(1);
    play("score sound");
    cards.reveal();
    co_await wait(0.9);
    option.scrore = judgesDraw ? static_cast<int>(values[0] + values[1] + values[2]) : kRightAnswerPoints;
    co_await wait(1.3);
    PrefsStore& prefs = engine().prefs();
    prefs.setInt("score", prefs.getInt("score") + option.scrore);
    cards.hide();
    co_await wait(1.35);
    finishQuestion(option, true);
}

Routine Answershow_script::wrongFeedback(QuizRound_script& option) {
    const Sprite* wrong = picture(kWrongPicture);
    if (!wrong) co_return;
    const ScoreCards cards = cardsOf(option);
    cards.setPictures({*wrong, *wrong, *wrong});
    co_await wait(1);
    play("star_sound");
    cards.reveal();
    co_await wait(0.9);
    cards.hide();
    co_await wait(1.35);
    finishQuestion(option, false);
}

void Answershow_script::finishQuestion(QuizRound_script& option, bool right) {
    // Without a next question the round still counts this one; only bringing one in is skipped.
    if (option.Next_ques.lock()) startRoutine(questionIn(option.Next_ques));
    if (auto question = option.previous_ques.lock()) question->setActive(false);
    ++counter;
    if (right) ++count;
    engine().prefs().setInt("count", count);
}

}  // namespace velmora
