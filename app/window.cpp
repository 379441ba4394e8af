#include "window.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>

#include "harness/game.h"
#include "harness/harness.h"
#include "harness/input_recorder.h"
#include "platform/audio/audio.h"
#include "platform/input/player_input.h"
#include "platform/input/pointer.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/scene/components.h"
#include "platform/store/data_folder.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window_place.h"

namespace velmora {

namespace {

void openStartScene(Engine& engine, const std::optional<std::string>& scene) {
    int index = 0;
    if (!scene) return engine.loadScene(0);
    auto [end, ec] = std::from_chars(scene->data(), scene->data() + scene->size(), index);
    if (ec == std::errc{} && end == scene->data() + scene->size()) engine.loadScene(index);
    else engine.loadScene(*scene);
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
    try {
        requireStore(*engine);
    } catch (const StoreUnavailable& failure) {
        // On screen too: a player who started the game from a menu sees no terminal.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", failure.what(), nullptr);
        throw;
    }
    Renderer& renderer = engine->renderer();
    SDL_Window* window = renderer.window();
    if (!window) return -1;
    showIcon(window, o.assetsDir / "icon.png", engine->log());
    WindowPlace place(window, o.dataDir / "window.json", engine->log());
    place.restore(c.width != 0);
    FramePacer pacer(window);
    SDL_StartTextInput();
    openStartScene(*engine, c.scene);
    // The scene's start frames run before the player's first event, as a script's `scene` line
    // runs them.
    engine->runFrames(Harness::kSceneStartFrames);
    // A recording runs on the fixed step a script replays it on.
    std::optional<InputRecorder> recorder;
    if (c.record) recorder.emplace(*engine, c.seed, c.scene.value_or("0"));
    PlayerInput input(*engine, recorder ? &*recorder : nullptr);

    Uint64 last = SDL_GetPerformanceCounter();
    bool hidden = false;
    for (bool running = true; running;) {
        SDL_Event ev;
        // A hidden or minimised window sleeps until something happens instead of drawing unseen frames.
        for (bool got = hidden ? SDL_WaitEventTimeout(&ev, 250) : SDL_PollEvent(&ev); got; got = SDL_PollEvent(&ev)) {
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) pacer.followDisplay(window);
            if (place.handle(ev)) continue;
            if (!input.handle(ev)) running = false;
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
        if (!recorder) engine->setStep(std::clamp(dt, 0.001, 0.1));
        engine->frame();
        renderer.draw();
        renderer.present();
        pacer.waitForNextFrame();
    }
    place.save();
    if (recorder && !recorder->save(*c.record)) {
        std::cerr << "velmora: cannot write " << c.record->string() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace velmora
