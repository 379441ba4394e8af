#include "window.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "harness/game.h"
#include "platform/components.h"
#include "platform/audio.h"
#include "platform/data_folder.h"
#include "platform/frame_pacer.h"
#include "platform/image.h"
#include "platform/pointer.h"
#include "platform/renderer.h"
#include "platform/window_place.h"

namespace velmora {

namespace {

void openStartScene(Engine& engine, const std::optional<std::string>& scene) {
    int index = 0;
    if (!scene) return engine.loadScene(0);
    auto [end, ec] = std::from_chars(scene->data(), scene->data() + scene->size(), index);
    if (ec == std::errc{} && end == scene->data() + scene->size()) engine.loadScene(index);
    else engine.loadScene(*scene);
}

// One SDL event into the game. Returns false when the player closes the window.
bool handle(Engine& engine, const SDL_Event& ev) {
    Pointer& pointer = engine.pointer();
    Renderer& renderer = engine.renderer();
    auto toScreen = [&](float x, float y) { return renderer.windowToScreen(x, y); };
    switch (ev.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
            pointer.press(toScreen(ev.button.x, ev.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID) pointer.move(toScreen(ev.motion.x, ev.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) pointer.release();
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The first finger is the pointer; touch positions come as fractions of the window.
        static SDL_FingerID first = -1;
        int w = 0, h = 0;
        SDL_GetWindowSize(renderer.window(), &w, &h);
        const Vec2 at = toScreen(ev.tfinger.x * w, ev.tfinger.y * h);
        if (ev.type == SDL_FINGERDOWN && first == -1) {
            first = ev.tfinger.fingerId;
            pointer.press(at);
        } else if (ev.tfinger.fingerId == first) {
            if (ev.type == SDL_FINGERMOTION) pointer.move(at);
            if (ev.type == SDL_FINGERUP) {
                pointer.release();
                first = -1;
            }
        }
        break;
    }
    case SDL_TEXTINPUT:
        if (InputField* field = pointer.focusedInput()) field->type(ev.text.text);
        break;
    case SDL_KEYDOWN:
        if (InputField* field = pointer.focusedInput()) {
            if (ev.key.keysym.sym == SDLK_BACKSPACE && !field->text.empty()) {
                // Drop the last code point, not the last byte.
                auto& t = field->text;
                do t.pop_back();
                while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80);
                if (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0xC0) t.pop_back();
            } else if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) {
                field->endEdit();
            }
        }
        break;
    default:
        break;
    }
    return true;
}

void showIcon(SDL_Window* window, const std::filesystem::path& file, Log& log) {
    if (auto icon = loadImageFile(file, log)) SDL_SetWindowIcon(window, icon->surface.get());
}

bool isHidden(SDL_Window* window) { return SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED); }

}  // namespace

int playInWindow(const CommandLine& c, const std::filesystem::path& dataRoot) {
    EngineOptions o;
    useDataRoot(o, dataRoot);
    o.headless = false;
    o.seed = c.seed;
    o.dataDir = dataFolder(c.dataDir.empty() ? std::nullopt : std::optional(c.dataDir));
    o.width = c.width ? c.width : 1280;
    o.height = c.height ? c.height : 720;
    auto engine = makeGameEngine(o);
    Renderer& renderer = engine->renderer();
    SDL_Window* window = renderer.window();
    if (!window) return -1;
    showIcon(window, o.assetsDir / "icon.png", engine->log());
    WindowPlace place(window, o.dataDir / "window.json", engine->log());
    place.restore(c.width != 0);
    FramePacer pacer(window);
    SDL_StartTextInput();
    openStartScene(*engine, c.scene);

    Uint64 last = SDL_GetPerformanceCounter();
    bool hidden = false;
    for (bool running = true; running;) {
        SDL_Event ev;
        // A hidden or minimised window sleeps until something happens instead of drawing unseen frames.
        for (bool got = hidden ? SDL_WaitEventTimeout(&ev, 250) : SDL_PollEvent(&ev); got; got = SDL_PollEvent(&ev)) {
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) pacer.followDisplay(window);
            if (place.handle(ev)) continue;
            if (!handle(*engine, ev)) running = false;
        }
        // While nobody sees the game, its time and its sound stand still.
        if (isHidden(window) != hidden) {
            hidden = !hidden;
            engine->audio().setSuspended(hidden);
            last = SDL_GetPerformanceCounter();
            pacer.restart();
        }
        if (hidden) continue;
        // Real time, capped so that a stall (a dragged window) does not jump the game ahead.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / SDL_GetPerformanceFrequency();
        last = now;
        engine->setStep(std::clamp(dt, 0.001, 0.1));
        engine->frame();
        renderer.draw();
        renderer.present();
        pacer.waitForNextFrame();
    }
    place.save();
    return 0;
}

}  // namespace velmora
