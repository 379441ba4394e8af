#pragma once
#include <nlohmann/json.hpp>

namespace velmora {

// The save record. Its field names are the keys of the save file; a key the file lacks keeps
// its default.
struct GameData {
    int coins = 100;
    int unlockedLevels = 1;
    friend bool operator==(const GameData&, const GameData&) = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameData, coins, unlockedLevels)

}  // namespace velmora
