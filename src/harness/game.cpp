/*
 * Builds an engine ready to play the game: makeGameEngine fills in the folders its caller left
 * unset, sets the look, lets the fonts draw emoji and registers the behaviours of each activity.
 * useDataRoot derives the folders from one data root, both for callers that name a root and for
 * the fallback here. requireStore is a separate step on the finished engine and turns an
 * unreadable store into an exception.
 */
#include "harness/game.h"

#include "activities/cleaning/register_cleaning.h"
#include "activities/contest/register_contest.h"
#include "activities/dressup/register_dressup.h"
#include "activities/gym/register_gym.h"
#include "activities/hairsalon/register_hairsalon.h"
#include "activities/health/register_health.h"
#include "activities/jewelry/register_jewelry.h"
#include "activities/kitchen/register_kitchen.h"
#include "activities/nailart/register_nailart.h"
#include "activities/photo/register_photo.h"
#include "activities/quiz/register_quiz.h"
#include "activities/spa/register_spa.h"
#include "ads/register_ads.h"
#include "harness/art_sets.h"
#include "harness/data_root.h"
#include "painting/register_painting.h"
#include "platform/art/resources.h"
#include "platform/render/fonts.h"
#include "platform/store/prefs_store.h"
#include "progress/register_progress.h"
#include "shell/palette.h"
#include "shell/register_shell.h"

namespace velmora {

// Replaces all five folders, so a caller with a folder of its own sets it after this call. The
// three art folders stay unset where art_sets finds none.
void useDataRoot(EngineOptions& options, const std::filesystem::path& dataRoot) {
    options.scenesDir = dataRoot / "scenes";
    options.assetsDir = dataRoot / "assets";
    options.emojiDir = art_sets::rasterEmojiDir(dataRoot);
    options.vectorEmojiDir = art_sets::vectorEmojiDir(dataRoot);
    options.artCacheDir = art_sets::cacheDir();
}

std::unique_ptr<Engine> makeGameEngine(EngineOptions options) {
    // The default data root is looked up only when a folder is missing, and into a separate set of
    // options, so that the folders the caller did give are kept.
    if (options.scenesDir.empty() || options.assetsDir.empty() || !options.emojiDir || !options.vectorEmojiDir ||
        !options.artCacheDir) {
        EngineOptions found;
        useDataRoot(found, defaultDataRoot());
        if (options.scenesDir.empty()) options.scenesDir = found.scenesDir;
        if (options.assetsDir.empty()) options.assetsDir = found.assetsDir;
        if (!options.emojiDir) options.emojiDir = found.emojiDir;
        if (!options.vectorEmojiDir) options.vectorEmojiDir = found.vectorEmojiDir;
        if (!options.artCacheDir) options.artCacheDir = found.artCacheDir;
    }
    // Replaces any look the caller set; it has to come before the options are moved into the
    // engine.
    options.look = palette::sceneLook();
    auto engine = std::make_unique<Engine>(std::move(options));
    // An emoji in a text (a name typed as "Mia ✨") is drawn from the emoji set, not as a box.
    Engine* game = engine.get();
    // The callback keeps a plain pointer, which stays good when the unique_ptr is handed to the
    // caller, since the engine itself does not move.
    engine->fonts().setCharPictures(
        [game](std::u32string_view codes, int px) { return game->resources().emojiFor(codes, px); });
    registerShell(engine->registry());
    registerAds(engine->registry());
    registerProgress(engine->registry());
    registerPainting(engine->registry());
    registerHealth(engine->registry());
    registerKitchen(engine->registry());
    registerCleaning(engine->registry());
    registerQuiz(engine->registry());
    registerSpa(engine->registry());
    registerNailart(engine->registry());
    registerPhoto(engine->registry());
    registerDressup(engine->registry());
    registerGym(engine->registry());
    registerJewelry(engine->registry());
    registerHairsalon(engine->registry());
    registerContest(engine->registry());
    return engine;
}

StoreUnavailable::StoreUnavailable(const std::string& why)
    : std::runtime_error("the saved coins, gems and progress cannot be read: " + why +
                         "; the game stops so as not to show or save them as 0") {}

void requireStore(Engine& engine) {
    // An empty reason means that the store could be read.
    if (const std::string& why = engine.prefs().unavailable(); !why.empty()) throw StoreUnavailable(why);
}

}  // namespace velmora
