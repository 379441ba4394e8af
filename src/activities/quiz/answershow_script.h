#pragma once
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class QuizRound_script;

// The quiz option pressed last: one for the whole game (an engine single).
struct QuizClick {
    ObjectRef click_object;
};

// The quiz round's one controller: the intro, answer feedback on the judges' cards, bringing the
// questions in, the result panel at the end of the round, the reward and its claim.
class Answershow_script : public Behaviour {
public:
    static constexpr int kQuestions = 10;
    static constexpr std::size_t kRightPicture = 5;  // also the value 5
    static constexpr std::size_t kWrongPicture = 6;

    bool helper = false;  // the end of the round has been handled
    int counter = 0;      // questions finished in this visit
    int count = 0;        // right answers in this visit
    ObjectRef Mainpanel;  // the question board
    std::vector<Sprite> number_arrays;  // card pictures: 0 to 5 by value, 5 right, 6 wrong
    int number1 = 0;      // the coin reward
    ObjectRef Text1;      // the reward card's amount
    ObjectRef coins_pos;  // where the coins fly from
    ObjectRef popup;      // the reward card
    ObjectRef Scrore_bar; // the judges' bench shown during the round
    ObjectRef Anim;       // the intro: child 0 has an animation and a sound
    ObjectRef popup1;     // part of the scene's set-up only

    static void describe(Description<Answershow_script>& d) {
        d.field("helper", &Answershow_script::helper)
            .field("counter", &Answershow_script::counter)
            .field("count", &Answershow_script::count)
            .field("Mainpanel", &Answershow_script::Mainpanel)
            .field("number_arrays", &Answershow_script::number_arrays)
            .field("number1", &Answershow_script::number1)
            .field("Text1", &Answershow_script::Text1)
            .field("coins_pos", &Answershow_script::coins_pos)
            .field("popup", &Answershow_script::popup)
            .field("Scrore_bar", &Answershow_script::Scrore_bar)
            .field("Anim", &Answershow_script::Anim)
            .field("popup1", &Answershow_script::popup1)
            .handler("Next_btn", &Answershow_script::Next_btn)
            .handler("claim_btn", &Answershow_script::claim_btn)
            .handler("Question_Active", &Answershow_script::Question_Active);
    }

    void Next_btn();
    void claim_btn();
    void Question_Active(SceneObject* question);

    // The two answer modes, run by the pressed option (the routine is the option's).
    Routine Answer_show(QuizRound_script& option);   // only a right answer counts
    Routine Answer_show1(QuizRound_script& option);  // every answer moves on

    void start() override;
    void update() override;
    std::string checkSetup() const override;

private:
    Routine intro();
    Routine questionIn(ObjectRef question);
    // A right answer on the cards: three random values 0 to 5 (first mode) or three right
    // pictures worth 30 (second mode), added to "score".
    Routine rightFeedback(QuizRound_script& option, bool judgesDraw);
    Routine wrongFeedback(QuizRound_script& option);
    void finishQuestion(QuizRound_script& option, bool right);
    Routine showResult();
    // The card picture `index`; null and a warning when the list is too short.
    const Sprite* picture(std::size_t index) const;
    void play(const std::string& soundObject) const;
    void playEffect(const std::string& effectObject) const;  // its particles and its sound
    void moveTo(ObjectRef what, const std::string& restName, double seconds, const char* ease) const;
};

}  // namespace velmora
