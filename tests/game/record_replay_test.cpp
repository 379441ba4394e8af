#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>

#include "harness/input_recorder.h"
#include "harness/scenario.h"
#include "platform/input/player_input.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"

namespace velmora {
namespace {

// The window's input path fed with made-up events, handed over between frames as the window's
// loop hands them: several in one frame, or none for many.
struct Player {
    Harness& h;
    InputRecorder recorder;
    PlayerInput input;
    // Opens the start scene and runs its start frames, as the window does before its first event.
    static Harness& opened(Harness& harness, const std::string& scene) {
        if (scene.find_first_not_of("0123456789") == std::string::npos) harness.engine().loadScene(std::stoi(scene));
        else harness.engine().loadScene(scene);
        harness.frames(Harness::kSceneStartFrames);
        return harness;
    }
    Player(Harness& harness, const std::string& scene)
        : h(opened(harness, scene)), recorder(h.engine(), 1, scene), input(h.engine(), &recorder) {}

    void frames(int n) { h.frames(n); }
    void hand(SDL_Event ev) { EXPECT_TRUE(input.handle(ev)); }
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
        hand(ev);
    }
    void text(const char* utf8) {
        SDL_Event ev{};
        ev.type = SDL_TEXTINPUT;
        std::snprintf(ev.text.text, sizeof ev.text.text, "%s", utf8);
        hand(ev);
    }
    void key(SDL_Keycode sym) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = sym;
        hand(ev);
    }
    // A click as a mouse makes it: down and up before one frame, a little off the object's centre.
    void click(const char* name, int after = 40) {
        const Vec2 at = h.screenPositionOf(name) + Vec2{7, -5};
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
        frames(after);
    }
};

// Everything the player can see of the game: each object's path, whether it shows, where it is,
// its size (a progress bar grows), its colour (a mark rubbed away fades) and what its texts say.
std::vector<std::string> whatShows(Engine& e) {
    std::vector<std::string> out;
    e.forEachObject([&](SceneObject& o) {
        const Vec3 p = o.position();
        char at[128];
        std::snprintf(at, sizeof at, " %a %a %a %a %a", p.x, p.y, o.lossyScale().x, o.size.x, o.size.y);
        std::string line = o.path() + (o.activeInHierarchy() ? " on" : " off") + at;
        auto colour = [&](Color c, float fill) {
            char text[96];
            std::snprintf(text, sizeof text, " %a %a %a %a %a", c.r(), c.g(), c.b(), c.a(), fill);
            line += text;
        };
        if (auto* r = o.get<SpriteRenderer>()) colour(r->color, 1);
        if (auto* i = o.get<UIImage>()) colour(i->color, i->fillAmount());
        if (auto* t = o.get<UIText>()) line += " \"" + t->text + "\"";
        if (auto* f = o.get<InputField>()) line += " [" + f->text + "]";
        out.push_back(line);
    });
    return out;
}

// Replays a script line by line, strict; the first failed line's message, or "" when all held.
std::string replay(Harness& h, const std::string& script) {
    std::ostringstream out;
    ScenarioRunner runner(h, out);
    std::istringstream lines(script);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n)
        if (!runner.runLine(line, "rec:" + std::to_string(n))) return out.str();
    return "";
}

struct Session {
    const char* name;
    const char* scene;
    std::function<void(Player&)> play;
    std::vector<const char*> scriptHas;  // lines the recording must hold
};

const Session kSessions[] = {
    {"settings taps and a stroke", "1",
     [](Player& p) {
         p.frames(200);  // the menu's intro
         p.click("Settings_btn");
         p.click("Vibration_row", 3);  // the next press comes while the row still animates
         p.click("Sound_row", 5);
         // A stroke over the open panel: a move in the press's frame, two in one frame, the
         // release in the frame of the last move; then a press and release on the bare edge.
         p.mouse(SDL_MOUSEBUTTONDOWN, {300, 900});
         p.mouse(SDL_MOUSEMOTION, {350, 880});
         p.frames(1);
         p.mouse(SDL_MOUSEMOTION, {400, 850});
         p.mouse(SDL_MOUSEMOTION, {500, 800});
         p.frames(2);
         p.mouse(SDL_MOUSEMOTION, {520, 790});
         p.mouse(SDL_MOUSEBUTTONUP, {520, 790});
         p.mouse(SDL_MOUSEBUTTONDOWN, {1700, 100});
         p.mouse(SDL_MOUSEBUTTONUP, {1700, 100});
         p.frames(30);
         EXPECT_EQ(p.h.engine().prefs().getInt("Vibration"), 1);
     },
     {"input move to 400 850", "input move to 500 800", "input press at 1700 100", "expect scene 1"}},
    {"a profile with a typed name", "Characterselection",
     [](Player& p) {
         p.frames(200);  // the host's greeting
         p.click("Cleo", 30);
         // The name's first letter comes in the frame of the press on the field: it reaches the
         // field once that press has been taken, so it goes nowhere.
         p.click("User_Name", 0);
         p.text("X");
         p.frames(4);
         p.text("Zo");
         p.frames(3);
         p.text("\"");  // a quote mark, taken back
         p.key(SDLK_BACKSPACE);
         p.frames(1);
         p.text("ë");
         p.text("y");
         p.frames(2);
         p.key(SDLK_RETURN);
         p.frames(5);
         p.click("User_Age", 2);
         p.text("1");
         p.frames(1);
         p.text("2");
         p.click("Arrow", 20);  // the press on the arrow ends the age's editing
         p.click("France", 20);
         p.click("Ok_btn", 240);
         EXPECT_EQ(p.h.engine().prefs().getText("user_name"), "Zoëy");
         EXPECT_EQ(p.h.engine().prefs().getText("User_Age"), "12");
         EXPECT_EQ(p.h.engine().sceneIndex(), 4);
     },
     {"input text U+0022", "input key Backspace", "input key Enter", "expect pref user_name \"Zoëy\"",
      "expect pref User_Age \"12\"", "expect pref country \"France\"", "expect scene 4"}},
    {"soap rubbed with a fast mouse", "HandSpa",
     [](Player& p) {
         p.frames(120);
         p.click("Soap_btn", 40);
         // Grabbed off its centre, carried over the cracks in a zig-zag, one to four moves a frame.
         const Vec2 grab = p.h.screenPositionOf("soap") + Vec2{12, 9};
         const Vec2 cracks = p.h.screenPositionOf("hand-cracks-copy");
         p.mouse(SDL_MOUSEBUTTONDOWN, grab);
         p.frames(1);
         for (int i = 0; i < 90; ++i) {
             for (int m = 0; m <= i % 4; ++m) {
                 const float side = (i + m) % 2 ? 1.f : -1.f;
                 p.mouse(SDL_MOUSEMOTION, cracks + Vec2{side * 120, static_cast<float>((i * 7 + m * 3) % 160) - 80});
             }
             p.frames(1 + i % 3);
         }
         p.mouse(SDL_MOUSEBUTTONUP, cracks);
         p.frames(60);
     },
     {"input release", "expect scene 11"}},
};

// A recording replays, strict, to the very same game: the scene, every object's place and text,
// the stored values, and the frame it ends on, whatever the bunching of events into frames.
TEST(RecordReplay, ARecordingReplaysThePlayerToTheSameEnd) {
    for (const Session& s : kSessions) {
        SCOPED_TRACE(s.name);
        Harness live;
        Player player(live, s.scene);
        s.play(player);
        const std::string script = player.recorder.script();
        for (const char* line : s.scriptHas) EXPECT_NE(script.find(std::string("\n") + line), std::string::npos) << line << "\n" << script;

        Harness again;
        ASSERT_EQ(replay(again, script), "") << script;
        EXPECT_EQ(again.engine().frameCount(), live.engine().frameCount());
        EXPECT_EQ(whatShows(again.engine()), whatShows(live.engine()));
        for (const char* key : {"Vibration", "Sound", "Coins", "Gems", "user_name", "User_Age", "country"})
            EXPECT_EQ(again.engine().prefs().getText(key) + std::to_string(again.engine().prefs().getInt(key)),
                      live.engine().prefs().getText(key) + std::to_string(live.engine().prefs().getInt(key)))
                << key;
    }
}

// The balances and answers the store held when the recording started are where its replay starts.
TEST(RecordReplay, AReplayStartsFromTheStoredValuesTheRecordingStartedFrom) {
    Harness live;
    live.engine().prefs().setInt("Coins", 350);
    live.engine().prefs().setText("user_name", "Ana");
    Player player(live, "1");
    player.frames(10);
    const std::string script = player.recorder.script();
    EXPECT_NE(script.find("\npref Coins 350\npref user_name \"Ana\"\nscene 1\n"), std::string::npos) << script;
    Harness again;
    EXPECT_EQ(replay(again, script), "") << script;
    EXPECT_EQ(again.engine().prefs().getInt("Coins"), 350);
}

// A replay that goes elsewhere than the player did fails at the check of where the player ended.
TEST(RecordReplay, AReplayThatDivergesFailsAtTheEndChecks) {
    Harness live;
    Player player(live, "Characterselection");
    kSessions[1].play(player);
    std::string script = player.recorder.script();
    const std::string typed = "input text \"Zo\"\n";
    ASSERT_NE(script.find(typed), std::string::npos) << script;
    script.erase(script.find(typed), typed.size());
    Harness again;
    EXPECT_NE(replay(again, script).find("expected user_name \"Zoëy\", got \"ëy\""), std::string::npos);
}

// Lines a recording writes that a script cannot hold otherwise: where the input verbs refuse.
TEST(RecordReplay, InputLinesRefuseWhatTheyCannotRead) {
    Harness h;
    std::ostringstream out;
    ScenarioRunner runner(h, out);
    for (const char* line : {"input", "input press at 1 2 3", "input press 1 2", "input move to x 2", "input release now",
                             "input text", "input text U+0100", "input text U+22", "input text abc", "input key Escape",
                             "input \"press\" at 1 2", "seed -1"}) {
        out.str("");
        EXPECT_FALSE(runner.runLine(line, "t:1")) << line;
        EXPECT_NE(out.str().find("t:1: cannot read"), std::string::npos) << line << ": " << out.str();
    }
    for (const char* line : {"input press at 1e2 2.5", "input move to 3 4", "input release", "input text \"a # b\"",
                             "input text U+0022", "input key Backspace", "input key Enter", "seed 4000000000"})
        EXPECT_TRUE(runner.runLine(line, "t:1")) << line << ": " << out.str();
}

}  // namespace
}  // namespace velmora
