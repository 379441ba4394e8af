#include "harness/game.h"

#include <cstdlib>

#include "activities/cleaning/register_cleaning.h"
#include "activities/health/register_health.h"
#include "activities/kitchen/register_kitchen.h"
#include "activities/quiz/register_quiz.h"
#include "ads/register_ads.h"
#include "progress/register_progress.h"
#include "shell/register_shell.h"

#ifndef VELMORA_SOURCE_DIR
#define VELMORA_SOURCE_DIR "."
#endif

namespace velmora {

std::filesystem::path sourceDir() {
    if (std::filesystem::exists("scenes/scenes.json")) return std::filesystem::current_path();
    return VELMORA_SOURCE_DIR;
}

std::optional<std::filesystem::path> emojiDir() {
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) base = data;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
    else return std::nullopt;
    auto dir = base / "velmora/npm/node_modules/@lobehub/fluent-emoji-3d/assets";
    if (std::filesystem::is_directory(dir)) return dir;
    return std::nullopt;
}

std::unique_ptr<Engine> makeGameEngine(EngineOptions options) {
    const auto root = sourceDir();
    if (options.scenesDir.empty()) options.scenesDir = root / "scenes";
    if (options.assetsDir.empty()) options.assetsDir = root / "assets";
    if (!options.emojiDir) options.emojiDir = emojiDir();
    auto engine = std::make_unique<Engine>(std::move(options));
    registerShell(engine->registry());
    registerAds(engine->registry());
    registerProgress(engine->registry());
    registerHealth(engine->registry());
    registerKitchen(engine->registry());
    registerCleaning(engine->registry());
    registerQuiz(engine->registry());
    return engine;
}

}  // namespace velmora
