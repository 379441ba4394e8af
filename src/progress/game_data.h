#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace velmora {

// The save record. Its field names are the keys of the save file; a key the file lacks keeps
// its default.
struct GameData {
    int coins = 100;
    int unlockedLevels = 1;
    friend bool operator==(const GameData&, const GameData&) = default;
};

void to_json(nlohmann::json& j, const GameData& record);

// The save file's text into `out`: "" or the fault ("coins: 3.9: expected an integer"). Numbers
// are whole and fit an int, or the text is refused whole; other keys are left alone.
std::string readGameData(const std::string& text, GameData& out);

}  // namespace velmora
