#pragma once

namespace velmora {

class Registry;

// The behaviours of the quiz round.
void registerQuiz(Registry& registry);

}  // namespace velmora
