/*
 * Turns a scene's rule into a row of tracks to stop and tracks to play, then carries the row out,
 * stops first.
 */
#include "shell/music_rules.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"
#include "shell/music.h"

namespace velmora {

namespace {

struct MusicRow {
    const char* onlyWhenOne;  // a prefs key that must read 1; null: always
    std::vector<const char*> play;
    std::vector<const char*> stop;
};

MusicRow rowFor(MusicRule rule) {
    switch (rule) {
        case MusicRule::StoryWhenSound: return {"sound", {"Bg_Sound1"}, {"Bg_Sound2"}};
        case MusicRule::MainMenuWhenSound1: return {"sound1", {"Bg_Sound1"}, {"Bg_Sound2", "Bg_Sound4"}};
        case MusicRule::Activity: return {nullptr, {"Bg_Sound2"}, {"Bg_Sound1"}};
        case MusicRule::Silent: return {nullptr, {}, {"Bg_Sound1", "Bg_Sound2"}};
    }
    // Reached only by a value outside the enum; the empty row then changes nothing.
    return {};
}

}  // namespace

void applyMusicRule(const Behaviour& scene, MusicRule rule) {
    const MusicRow row = rowFor(rule);
    // Any value but 1 skips the whole row, its stops included: with "sound" at 0, StoryWhenSound
    // leaves a playing Bg_Sound2 running.
    if (row.onlyWhenOne && scene.engine().prefs().getInt(row.onlyWhenOne) != 1) return;
    for (const char* track : row.stop) stopMusic(scene, track);
    for (const char* track : row.play) playMusic(scene, track);
}

}  // namespace velmora
