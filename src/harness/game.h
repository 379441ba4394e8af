#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine.h"

namespace velmora {

// The emoji art set: the copy installed in the data root (art/fluent-emoji-3d), else the one the
// set-up script puts in the per-user data folder, if either is there.
std::optional<std::filesystem::path> emojiDir(const std::filesystem::path& dataRoot);

// Points the engine's folders (scenes, assets, emoji art) into a data root.
void useDataRoot(EngineOptions& options, const std::filesystem::path& dataRoot);

// An engine with every behaviour of the game registered. Folders left empty come from the
// default data root.
std::unique_ptr<Engine> makeGameEngine(EngineOptions options);

}  // namespace velmora
