/*
 * Converts the record to and from JSON through one table of keys and members, so a row added there
 * is both written and read.
 */
#include "progress/game_data.h"

#include "platform/core/json_text.h"

namespace velmora {

namespace {

struct Field {
    const char* key;
    int GameData::*value;
};
constexpr Field kFields[] = {{"coins", &GameData::coins}, {"unlockedLevels", &GameData::unlockedLevels}};

}  // namespace

void to_json(nlohmann::json& j, const GameData& record) {
    j = nlohmann::json::object();
    for (const Field& f : kFields) j[f.key] = record.*f.value;
}

std::string readGameData(const std::string& text, GameData& out) {
    nlohmann::json j;
    if (auto err = parseJsonText(text, j); !err.empty()) return err;
    if (!j.is_object()) return "expected a JSON object";
    // Filled separately and copied out only at the end, so a fault leaves `out` untouched; an
    // absent key keeps the default.
    GameData read;
    for (const Field& f : kFields) {
        if (!j.contains(f.key)) continue;
        const nlohmann::json& v = j[f.key];
        if (auto err = readJsonInt(v, read.*f.value); !err.empty()) {
            const std::string got = v.dump();
            // The bad value is put in front unless the message already starts with it.
            return std::string(f.key) + ": " + (err.rfind(got, 0) == 0 ? err : got + ": " + err);
        }
    }
    out = read;
    return {};
}

}  // namespace velmora
