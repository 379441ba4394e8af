#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/engine.h"

namespace velmora {

// Points the engine's folders (scenes, assets, emoji art) into a data root; the emoji art is
// found as art_sets says, and pictures drawn from SVG are kept in art_sets::cacheDir().
void useDataRoot(EngineOptions& options, const std::filesystem::path& dataRoot);

// An engine with every behaviour of the game registered. Folders left empty come from the
// default data root.
std::unique_ptr<Engine> makeGameEngine(EngineOptions options);

}  // namespace velmora
