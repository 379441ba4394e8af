#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/core/engine.h"

namespace velmora {

// Points the engine's folders (scenes, assets, emoji art) into a data root; the emoji art is
// found as art_sets says, and pictures drawn from SVG are kept in art_sets::cacheDir().
void useDataRoot(EngineOptions& options, const std::filesystem::path& dataRoot);

// An engine with every behaviour of the game registered. Folders left empty come from the
// default data root.
std::unique_ptr<Engine> makeGameEngine(EngineOptions options);

// The saved coins, gems and progress of a data folder cannot be read. The game stops rather
// than play on with balances of 0 that would then be saved over the real ones.
class StoreUnavailable : public std::runtime_error {
public:
    explicit StoreUnavailable(const std::string& why);
};

// Opens the engine's store before anything shows it, and throws StoreUnavailable when its
// values cannot be read.
void requireStore(Engine& engine);

}  // namespace velmora
