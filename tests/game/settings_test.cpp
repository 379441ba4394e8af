/*
 * Taps through the settings panel of the main menu and applies the music rules, then reads back
 * prefs, the audio pause, tracks, knobs and labels. The keys "Sound" and "sound" differ by case
 * alone and are separate: the sound row writes the first, the sound button writes the second. The
 * panel tests go through openSettings or open scene 1 themselves; the rule test calls
 * applyMusicRule directly from a probe in scene 3.
 */
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/music_rules.h"

namespace velmora {
namespace {

// The name must be that of an object with a Sound in the open scene, as both lookups are
// dereferenced at once.
Sound& track(Harness& h, const char* name) { return *h.resolve(name)->get<Sound>(); }

// The main menu with its settings panel open and settled.
void openSettings(Harness& h) {
    h.openScene(1);
    h.tap("Settings_btn");
    h.wait(0.7);
}

TEST(Settings, RowsMoveTheirKnobsFlipTheirKeysAndPauseAudioAsTheirRuleSays) {
    struct Case {
        const char* row;
        const char* key;
        int before;
        bool pausedBefore;
        int after;
        bool pausedAfter;
        Vec2 knob;  // where the row's knob ends
    };
    // Turning to 1, the vibration row pauses audio and the sound row resumes it; turning to 0,
    // each does the reverse. The music row leaves the pause as it was. Where a row changes the
    // pause, pausedBefore is the opposite of pausedAfter, so a tap that did nothing would fail.
    const Case cases[] = {
        {"Vibration_row", "Vibration", 0, false, 1, true, {-102, 271}},
        {"Vibration_row", "Vibration", 1, true, 0, false, {-7, 271}},
        {"Sound_row", "Sound", 0, true, 1, false, {-104, 164}},
        {"Sound_row", "Sound", 1, false, 0, true, {-7, 164}},
        {"Music_row", "Music", 0, true, 1, true, {-105, 48}},
        {"Music_row", "Music", 1, false, 0, false, {-7, 48}},
        // Any other state leaves row, knob and audio alone.
        {"Vibration_row", "Vibration", 2, false, 2, false, {-7, 271}},
        {"Sound_row", "Sound", -1, true, -1, true, {-7, 164}},
        {"Music_row", "Music", 5, false, 5, false, {-7, 48}},
    };
    for (const Case& c : cases) {
        Harness h;
        h.setPref(c.key, c.before);
        openSettings(h);
        // Track and pause are set once the panel is open, so what differs afterwards comes from
        // the tap.
        track(h, "Bg_Sound1").play();
        h.engine().audio().setPaused(c.pausedBefore);
        h.tap(c.row);
        h.wait(0.6);
        const std::string label = std::string(c.row) + " from " + std::to_string(c.before);
        EXPECT_EQ(h.engine().prefs().getInt(c.key), c.after) << label;
        EXPECT_EQ(h.engine().audio().paused(), c.pausedAfter) << label;
        const Vec3 knob = h.resolve(std::string(c.key) + "_knob")->localPosition;
        EXPECT_NEAR(knob.x, c.knob.x, 1e-3) << label;
        EXPECT_NEAR(knob.y, c.knob.y, 1e-3) << label;
        EXPECT_TRUE(h.playing(*h.resolve("Bg_Sound1"))) << label << ": no row starts or stops a track";
        // The row says where its knob is: "On" to the right in the accent colour, "Off" in grey.
        SceneObject* state = h.resolve(std::string(c.key) + "_state");
        // The knobs end near -105 or at -7, and -50 lies between. A key that ends at 1 has its
        // knob on the left and reads "Off"; one that ends at 0 reads "On".
        const bool on = c.knob.x > -50;
        EXPECT_EQ(h.textOf(*state), on ? "On" : "Off") << label;
        EXPECT_EQ(state->get<UIText>()->color.r() > 0.9f, on) << label;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// The button stops a playing tune and writes "sound" as 1. With the tune silent it looks at
// "Sound": at 0 nothing happens, at 1 the tune starts and "sound" becomes 0. The icon on the
// settings button changes along with "sound".
TEST(Settings, SoundButtonOnAFreshInstallOnlyStopsTheTuneUntilTheSoundRowTurnsItOn) {
    Harness h;
    openSettings(h);
    Sound& tune = track(h, "Bg_SOUND");
    tune.play();
    h.tap("Sound_btn");
    EXPECT_FALSE(tune.isPlaying());
    EXPECT_EQ(h.engine().prefs().getInt("sound"), 1);
    EXPECT_EQ(h.spriteOf(*h.resolve("Settings_btn/#0")), "sound");

    // "Sound" still 0 and the tune silent: the button does nothing.
    h.setPref("sound", 7);
    // The 7 is a marker: the button writes 0 or 1 in this test, so a 7 that survives proves it
    // wrote nothing.
    h.tap("Sound_btn");
    EXPECT_FALSE(tune.isPlaying());
    EXPECT_EQ(h.engine().prefs().getInt("sound"), 7);

    h.tap("Sound_row");  // writes "Sound" := 1
    ASSERT_EQ(h.engine().prefs().getInt("Sound"), 1);
    h.tap("Sound_btn");
    EXPECT_TRUE(tune.isPlaying());
    EXPECT_EQ(h.engine().prefs().getInt("sound"), 0);
    EXPECT_EQ(h.spriteOf(*h.resolve("Settings_btn/#0")), "music");
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(Settings, PanelPopsInFromHalfItsScaleAndSettlesAtOne) {
    Harness h;
    h.openScene(1);
    h.tap("Settings_btn");
    EXPECT_TRUE(h.resolve("Settings_panel")->activeSelf());
    // The card drops to 1 - 0.5 = 0.5 when the pop begins, so one frame later it is still below
    // 0.6.
    h.frames(1);
    EXPECT_LT(h.resolve("Settings_card")->localScale.x, 0.6f);
    h.wait(0.3);
    EXPECT_GT(h.resolve("Settings_card")->localScale.x, 1.05f);  // the 0.6 overshoot: peak 1.1
    h.wait(0.4);
    EXPECT_FLOAT_EQ(h.resolve("Settings_card")->localScale.x, 1.f);
    h.tap("Done_btn");
    EXPECT_FALSE(h.resolve("Settings_panel")->activeSelf());
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// The word under the settings button opens the panel as the button does.
TEST(Settings, TheLabelUnderTheButtonOpensThePanel) {
    Harness h;
    h.openScene(1);
    ASSERT_TRUE(h.tap("Settings_btn/Label"));
    EXPECT_TRUE(h.resolve("Settings_panel")->activeSelf());
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// A probe behaviour to apply a scene's music rule from.
struct MusicProbe : Behaviour {};

TEST(MusicRules, EachRuleStartsAndStopsItsTracks) {
    struct Case {
        MusicRule rule;
        const char* key;  // set to 1 first, or null
        bool startPlaying;
        bool story, activity, extra;  // Bg_Sound1, Bg_Sound2, Bg_Sound4 afterwards
    };
    // StoryWhenSound plays Bg_Sound1, stops Bg_Sound2 and leaves Bg_Sound4 as it was;
    // MainMenuWhenSound1 stops Bg_Sound4 too. Each needs its own key at 1, and with the other's
    // key set all three tracks play on. Activity swaps Bg_Sound1 for Bg_Sound2, and Silent stops
    // both; neither touches Bg_Sound4.
    const Case cases[] = {
        {MusicRule::StoryWhenSound, "sound", true, true, false, true},
        {MusicRule::StoryWhenSound, "sound", false, true, false, false},
        {MusicRule::StoryWhenSound, "sound1", true, true, true, true},
        {MusicRule::MainMenuWhenSound1, "sound1", true, true, false, false},
        {MusicRule::MainMenuWhenSound1, "sound", true, true, true, true},
        {MusicRule::Activity, nullptr, true, false, true, true},
        {MusicRule::Activity, nullptr, false, false, true, false},
        {MusicRule::Silent, nullptr, true, false, false, true},
    };
    for (const Case& c : cases) {
        Harness h;
        // The rows from silence need scene 3 to open with Bg_Sound4 not playing, since their rules
        // do not stop it.
        h.openScene(3);
        if (c.key) h.setPref(c.key, 1);
        if (c.startPlaying)
            for (const char* name : {"Bg_Sound1", "Bg_Sound2", "Bg_Sound4"}) track(h, name).play();
        applyMusicRule(*h.engine().create("Probe")->add<MusicProbe>(), c.rule);
        const std::string label = std::to_string(static_cast<int>(c.rule)) + (c.key ? c.key : "") +
                                  (c.startPlaying ? " from playing" : " from silence");
        EXPECT_EQ(track(h, "Bg_Sound1").isPlaying(), c.story) << label;
        EXPECT_EQ(track(h, "Bg_Sound2").isPlaying(), c.activity) << label;
        EXPECT_EQ(track(h, "Bg_Sound4").isPlaying(), c.extra) << label;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

}  // namespace
}  // namespace velmora
