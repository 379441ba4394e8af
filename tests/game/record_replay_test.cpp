#include <gtest/gtest.h>

#include <sstream>

#include "harness/input_recorder.h"
#include "harness/scenario.h"
#include "platform/input/player_input.h"
#include "platform/store/prefs_store.h"

namespace velmora {
namespace {

// The window's input path fed with made-up mouse events: press, moves and release at screen points.
struct Player {
    Harness& h;
    InputRecorder recorder;
    PlayerInput input;
    // The start scene has just been asked for, as the window does before its first frame.
    Player(Harness& harness, const std::string& scene)
        : h(harness), recorder(h.engine(), 1, scene), input(h.engine(), &recorder) {}

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.engine().frame();
            recorder.frameDone();
        }
    }
    void mouse(Uint32 type, Vec2 screen) {
        SDL_Event ev{};
        ev.type = type;
        // The headless picture is the reference screen: window y points down.
        const float x = screen.x, y = 1080 - screen.y;
        if (type == SDL_MOUSEMOTION) {
            ev.motion.x = static_cast<Sint32>(x);
            ev.motion.y = static_cast<Sint32>(y);
        } else {
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.x = static_cast<Sint32>(x);
            ev.button.y = static_cast<Sint32>(y);
        }
        EXPECT_TRUE(input.handle(ev));
    }
    void tap(const char* name) {
        const Vec2 at = h.screenPositionOf(name);
        mouse(SDL_MOUSEBUTTONDOWN, at);
        frames(3);
        mouse(SDL_MOUSEBUTTONUP, at);
        frames(40);
    }
};

TEST(RecordReplay, TheRecordedScriptReplaysThePlayerToTheSameEnd) {
    Harness live;
    live.engine().loadScene(1);
    Player player(live, "1");
    player.frames(200);  // the menu's intro
    player.tap("Settings_btn");
    player.tap("Vibration_row");
    player.tap("Sound_row");
    // A stroke over the open panel, two moves in one frame, then a press and release in one frame
    // on the bare screen edge.
    player.mouse(SDL_MOUSEBUTTONDOWN, {300, 900});
    player.frames(1);
    player.mouse(SDL_MOUSEMOTION, {400, 850});
    player.mouse(SDL_MOUSEMOTION, {500, 800});
    player.frames(2);
    player.mouse(SDL_MOUSEBUTTONUP, {500, 800});
    player.mouse(SDL_MOUSEBUTTONDOWN, {1700, 100});
    player.mouse(SDL_MOUSEBUTTONUP, {1700, 100});
    player.frames(30);
    const std::string script = player.recorder.script();
    EXPECT_NE(script.find("press \"Canvas/Settings_btn\""), std::string::npos) << script;
    EXPECT_NE(script.find("press at 1700.0 100.0"), std::string::npos) << script;
    EXPECT_NE(script.find("move to 500.0 800.0 in 0"), std::string::npos) << script;
    EXPECT_EQ(script.find("move to 400.0"), std::string::npos) << script;

    Harness replay;
    std::ostringstream out;
    ScenarioRunner runner(replay, out);
    std::istringstream lines(script);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) ASSERT_TRUE(runner.runLine(line, "rec:" + std::to_string(n))) << out.str();
    EXPECT_EQ(replay.engine().sceneIndex(), live.engine().sceneIndex());
    EXPECT_EQ(replay.engine().frameCount(), live.engine().frameCount());
    for (const char* key : {"Vibration", "Sound"})
        EXPECT_EQ(replay.engine().prefs().getInt(key), live.engine().prefs().getInt(key)) << key;
    EXPECT_EQ(live.engine().prefs().getInt("Vibration"), 1);
}

}  // namespace
}  // namespace velmora
