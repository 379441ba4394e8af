#pragma once
#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class Answershow_script;

// One answer option of a quiz question (on the option's button), holding its question's data.
class QuizRound_script : public Behaviour {
public:
    Sprite Answer;                  // the picture of this question's right option
    ObjectRef star1, star2, star3;  // the judges' score cards: child 0 glitter, child 1 the value picture
    int scrore = 0;                 // the points this option earned
    ObjectRef Next_ques;            // the question that follows
    ObjectRef previous_ques;        // this option's own question
    // Part of the scene's set-up only.
    ObjectRef Mainscore_bar, particle_pos;
    int counter = 0;

    static void describe(Description<QuizRound_script>& d) {
        d.field("Answer", &QuizRound_script::Answer)
            .field("star1", &QuizRound_script::star1)
            .field("star2", &QuizRound_script::star2)
            .field("star3", &QuizRound_script::star3)
            .field("scrore", &QuizRound_script::scrore)
            .field("Next_ques", &QuizRound_script::Next_ques)
            .field("previous_ques", &QuizRound_script::previous_ques)
            .field("Mainscore_bar", &QuizRound_script::Mainscore_bar)
            .field("particle_pos", &QuizRound_script::particle_pos)
            .field("counter", &QuizRound_script::counter)
            .handler("Answer_selection", &QuizRound_script::Answer_selection)
            .handler("Answer_selection1", &QuizRound_script::Answer_selection1);
    }

    // First mode: only the right option counts. Second mode: every answer moves on.
    void Answer_selection();
    void Answer_selection1();

    // Whether the picture on this option is the question's right one.
    bool isRight() const;
    // Whether the option still takes an answer: an accepted answer switches its question's buttons off.
    bool open() const;

    std::string checkSetup() const override;

private:
    // Remembers this option as the one pressed and runs the answer routine of `mode` on it.
    void select(Routine (Answershow_script::*mode)(QuizRound_script&));
};

}  // namespace velmora
