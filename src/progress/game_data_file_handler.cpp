/*
 * Loads and saves the one GameData record as JSON text, with both directions going through the
 * same path. Reading turns a missing file, a failed open and refused text alike into an empty
 * optional, so only the log tells a caller which one it was. Saving returns nothing either way, so
 * its failure too shows only in the log.
 */
#include "progress/game_data_file_handler.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/core/engine.h"

namespace velmora {

namespace {
constexpr int kIndent = 4;

// C++ exceptions carry no stack trace, so the log gets the message and a line break.
void logFault(const std::exception& e) { Engine::current().log().error(std::string(e.what()) + "\n"); }
}  // namespace

std::filesystem::path GameDataFileHandler::savePath() {
    return Engine::current().options().dataDir / "GameData.json";
}

std::optional<GameData> GameDataFileHandler::LocalReadGameData() {
    const std::filesystem::path path = savePath();
    try {
        if (!std::filesystem::exists(path)) {
            Engine::current().log().info("File path " + path.string() + " is invalid");
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error(path.string() + ": cannot open the file");
        std::ostringstream text;
        text << in.rdbuf();
        GameData record;
        // The parser reports by returning a string; throwing it here puts it on the same logging
        // path as a failed open, with the file's path in front.
        if (auto fault = readGameData(text.str(), record); !fault.empty()) throw std::runtime_error(path.string() + ": " + fault);
        return record;
    } catch (const std::exception& e) {
        logFault(e);
        return std::nullopt;
    }
}

void GameDataFileHandler::LocalSaveGameData(const GameData& record) {
    const std::filesystem::path path = savePath();
    std::filesystem::path side = path;
    side += ".new";
    try {
        const std::string text = nlohmann::json(record).dump(kIndent);
        {
            std::ofstream out(side, std::ios::binary | std::ios::trunc);
            out << text;
            // Closing flushes the buffered text, so a write that fails late, on a full disk for
            // instance, shows in the state tested next, before the rename can replace the old
            // save.
            out.close();
            if (!out) throw std::runtime_error("cannot write " + side.string());
        }
        std::filesystem::rename(side, path);
    } catch (const std::exception& e) {
        logFault(e);
    }
}

}  // namespace velmora
