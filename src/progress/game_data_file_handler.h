#pragma once
#include <filesystem>
#include <optional>

#include "progress/game_data.h"

namespace velmora {

// The save file "GameData.json" in the running engine's data folder, as indented JSON.
// Neither call throws: a fault is logged and the game goes on.
class GameDataFileHandler {
public:
    static std::filesystem::path savePath();
    // The saved record; nothing when the file is missing, unreadable or damaged. Reading never
    // writes, so a damaged file stays as it is for a look later.
    static std::optional<GameData> LocalReadGameData();
    // Replaces the file. The text goes to a side file first and is renamed over the old one, so a
    // failed write leaves the previous save whole.
    static void LocalSaveGameData(const GameData& record);
};

}  // namespace velmora
