/*
 * Checks that a window's position, size and fullscreen mode survive from one run to the next in a
 * JSON file, and that keys switch the mode. Tests open real SDL windows on the dummy driver, pass
 * hand-built events to WindowPlace::handle, and let save write the file that restore later applies
 * to a window. The fixture supplies a temporary folder and a strict log, and closes the windows
 * before it shuts video down.
 */
#include "platform/window/window_place.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Windows on SDL's dummy display (1024x768), which keeps sizes, positions and modes as asked.
class WindowPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string, since the pointer from getenv may not outlive the setenv below.
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) driverBefore_ = driver;
        // SDL chooses its video driver during initialisation, so this has to come first.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        for (SDL_Window* w : windows_) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The environment belongs to the whole process, so later tests must find it as it was,
        // including not set at all.
        if (driverBefore_) setenv("SDL_VIDEODRIVER", driverBefore_->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }
    // Opens at (100,100) with 640x360, the place the tests expect wherever nothing is restored.
    SDL_Window* openWindow() {
        SDL_Window* w = SDL_CreateWindow("Velmora", 100, 100, 640, 360, SDL_WINDOW_RESIZABLE);
        EXPECT_NE(w, nullptr) << SDL_GetError();
        windows_.push_back(w);
        return w;
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // restore reads it. Opening it also empties the file of an earlier case.
    void remember(const std::string& text) { std::ofstream(file()) << text; }
    fs::path file() const { return scratch_.path() / "window.json"; }
    static SDL_Rect placeOf(SDL_Window* w) {
        SDL_Rect r;
        SDL_GetWindowPosition(w, &r.x, &r.y);
        SDL_GetWindowSize(w, &r.w, &r.h);
        return r;
    }
    // The event starts zeroed, so it counts as a first press and not a repeat unless the test sets
    // that.
    static SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }

    ScratchFolder scratch_;
    Log log_ = quietLog();
    std::vector<SDL_Window*> windows_;
    std::optional<std::string> driverBefore_;
};

TEST_F(WindowPlaceTest, KeepsTheWindowedPlaceAndTheModeForTheNextRun) {
    SDL_Window* first = openWindow();
    WindowPlace left(first, file(), log_);
    SDL_SetWindowPosition(first, 30, 40);
    SDL_SetWindowSize(first, 800, 450);
    SDL_Event moved{};
    moved.type = SDL_WINDOWEVENT;
    moved.window.event = SDL_WINDOWEVENT_MOVED;
    left.handle(moved);
    // Fullscreen does not overwrite the windowed place it returns to.
    left.handle(key(SDLK_F11));
    // The same event again, now in fullscreen: the saved place must still be the windowed one from
    // before F11.
    left.handle(moved);
    left.save();

    const auto saved = nlohmann::json::parse(std::ifstream(file()));
    EXPECT_EQ(saved.at("x"), 30);
    EXPECT_EQ(saved.at("y"), 40);
    EXPECT_EQ(saved.at("width"), 800);
    EXPECT_EQ(saved.at("height"), 450);
    EXPECT_EQ(saved.at("fullscreen"), true);

    // A second window stands for the next run. It opens windowed, so the fullscreen state checked
    // below can only come from the file.
    SDL_Window* next = openWindow();
    WindowPlace back(next, file(), log_);
    back.restore(false);
    EXPECT_TRUE(back.fullscreen());
    EXPECT_TRUE(log_.failures().empty());
}

TEST_F(WindowPlaceTest, ARememberedPlaceIsUsedAsFarAsItFits) {
    struct Case {
        const char* remembered;
        bool keepSize;
        SDL_Rect expected;
        // Whether restore must leave a failure in the log.
        bool logged;
    };
    // A file that does not parse, or holds a wrong type, is logged and changes nothing: in the
    // last case the size is valid, yet the window stays at 640x360. A place off the displays or a
    // tiny size is adjusted without a log entry.
    const Case cases[] = {
        {R"({"x": 30, "y": 40, "width": 800, "height": 450})", false, {30, 40, 800, 450}, false},
        // Off every display (a monitor since unplugged): the size comes back, the position does not.
        {R"({"x": 5000, "y": 4000, "width": 700, "height": 400})", false, {100, 100, 700, 400}, false},
        // A size asked for on the command line wins over the remembered one.
        {R"({"x": 20, "y": 10, "width": 700, "height": 400})", true, {20, 10, 640, 360}, false},
        // Too small to use: the smallest window that still shows the game.
        {R"({"x": 20, "y": 10, "width": 3, "height": 2})", false, {20, 10, 320, 180}, false},
        {R"({"x": 20, "y": 10)", false, {100, 100, 640, 360}, true},
        {R"({"x": "left", "y": 10, "width": 700, "height": 400})", false, {100, 100, 640, 360}, true},
    };
    for (const Case& c : cases) {
        remember(c.remembered);
        SDL_Window* w = openWindow();
        WindowPlace place(w, file(), log_);
        place.restore(c.keepSize);
        const SDL_Rect r = placeOf(w);
        EXPECT_EQ(r.x, c.expected.x) << c.remembered;
        EXPECT_EQ(r.y, c.expected.y) << c.remembered;
        EXPECT_EQ(r.w, c.expected.w) << c.remembered;
        EXPECT_EQ(r.h, c.expected.h) << c.remembered;
        EXPECT_FALSE(place.fullscreen()) << c.remembered;
        EXPECT_EQ(!log_.failures().empty(), c.logged) << c.remembered;
        // The log is shared by the cases, so a failure left in it would count against the next
        // one.
        log_.clearFailures();
    }
}

TEST_F(WindowPlaceTest, F11AndAltEnterSwitchFullscreenAndOtherKeysPassOn) {
    SDL_Window* w = openWindow();
    WindowPlace place(w, file(), log_);
    struct Press {
        SDL_Event event;
        bool taken;
        bool fullscreenAfter;
    };
    // The mode carries over from press to press: on, off, on, two keys that leave it alone, then
    // off. Reordering the rows changes what they must expect.
    const Press presses[] = {
        {key(SDLK_F11), true, true},
        {key(SDLK_RETURN, KMOD_LALT), true, false},
        {key(SDLK_KP_ENTER, KMOD_RALT), true, true},
        {key(SDLK_RETURN), false, true},  // plain Enter belongs to the game (a name field)
        {key(SDLK_a, KMOD_LALT), false, true},
        {key(SDLK_F11), true, false},
    };
    for (const Press& p : presses) {
        // The return value tells the caller whether the key was used up or should go on to the
        // game.
        EXPECT_EQ(place.handle(p.event), p.taken) << p.event.key.keysym.sym;
        EXPECT_EQ(place.fullscreen(), p.fullscreenAfter) << p.event.key.keysym.sym;
    }
    // A held key repeats: it must not flicker between modes.
    SDL_Event held = key(SDLK_F11);
    held.key.repeat = 1;
    // The repeat is still taken, so it does not reach the game, but the window stays windowed as
    // the last press left it.
    EXPECT_TRUE(place.handle(held));
    EXPECT_FALSE(place.fullscreen());
}

TEST_F(WindowPlaceTest, AFolderThatCannotBeWrittenIsLoggedAndTheRunGoesOn) {
    SDL_Window* w = openWindow();
    // The folder "missing" is not there, so the file cannot be opened for writing.
    WindowPlace place(w, scratch_.path() / "missing/window.json", log_);
    place.save();
    // Exactly one failure, and save returns normally: an exception would fail the test.
    EXPECT_EQ(log_.failures().size(), 1u);
}

}  // namespace
}  // namespace velmora
