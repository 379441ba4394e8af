#include "activities/quiz/register_quiz.h"

#include "platform/registry.h"

namespace velmora {

void registerQuiz(Registry& r) {
}

}  // namespace velmora
