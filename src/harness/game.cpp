#include "harness/game.h"

#include <cstdlib>

#include "activities/cleaning/register_cleaning.h"
#include "activities/health/register_health.h"
#include "activities/kitchen/register_kitchen.h"
#include "activities/quiz/register_quiz.h"
#include "ads/register_ads.h"
#include "harness/data_root.h"
#include "painting/register_painting.h"
#include "progress/register_progress.h"
#include "shell/register_shell.h"

namespace velmora {

std::optional<std::filesystem::path> emojiDir(const std::filesystem::path& dataRoot) {
    std::error_code ignored;
    if (auto installed = dataRoot / "art/fluent-emoji-3d"; std::filesystem::is_directory(installed, ignored))
        return installed;
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) base = data;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
    else return std::nullopt;
    auto dir = base / "velmora/npm/node_modules/@lobehub/fluent-emoji-3d/assets";
    if (std::filesystem::is_directory(dir, ignored)) return dir;
    return std::nullopt;
}

void useDataRoot(EngineOptions& options, const std::filesystem::path& dataRoot) {
    options.scenesDir = dataRoot / "scenes";
    options.assetsDir = dataRoot / "assets";
    options.emojiDir = emojiDir(dataRoot);
}

std::unique_ptr<Engine> makeGameEngine(EngineOptions options) {
    if (options.scenesDir.empty() || options.assetsDir.empty() || !options.emojiDir) {
        EngineOptions found;
        useDataRoot(found, defaultDataRoot());
        if (options.scenesDir.empty()) options.scenesDir = found.scenesDir;
        if (options.assetsDir.empty()) options.assetsDir = found.assetsDir;
        if (!options.emojiDir) options.emojiDir = found.emojiDir;
    }
    auto engine = std::make_unique<Engine>(std::move(options));
    registerShell(engine->registry());
    registerAds(engine->registry());
    registerProgress(engine->registry());
    registerPainting(engine->registry());
    registerHealth(engine->registry());
    registerKitchen(engine->registry());
    registerCleaning(engine->registry());
    registerQuiz(engine->registry());
    return engine;
}

}  // namespace velmora
