/*
 * Adds the quiz round's two behaviour classes to the registry, each under its own class name.
 */
#include "activities/quiz/register_quiz.h"

#include "activities/quiz/answershow_script.h"
#include "activities/quiz/quiz_round_script.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerQuiz(Registry& r) {
    r.add<QuizRound_script>("QuizRound_script");
    r.add<Answershow_script>("Answershow_script");
}

}  // namespace velmora
