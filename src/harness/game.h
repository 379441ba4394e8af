#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine.h"

namespace velmora {

// Where the checkout keeps scenes/ and assets/ (the build records it; a folder holding
// scenes/scenes.json in the working directory wins).
std::filesystem::path sourceDir();
// Where the set-up script puts the emoji art set, if it is there.
std::optional<std::filesystem::path> emojiDir();

// An engine with every behaviour of the game registered and the game's folders set.
std::unique_ptr<Engine> makeGameEngine(EngineOptions options);

}  // namespace velmora
