#include "shell/screens/spalsh_manager.h"

#include <SDL.h>

#include "ads/quillon_ads.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/screens/loading_bar.h"

namespace velmora {

namespace {
constexpr int kMainMenu = 1;

// The player watches the bar without touching anything: the screen must not dim or lock.
// A headless run has no screen.
void keepScreenAwake(const Engine& engine) {
    if (!engine.options().headless) SDL_DisableScreenSaver();
}
}  // namespace

void Spalsh_manager::start() {
    keepScreenAwake(engine());
    startRoutine(warmUpThenFill());
}

std::string Spalsh_manager::checkSetup() const {
    auto bar = Loading.lock();
    if (!bar || !bar->get<UIImage>()) return "Spalsh_manager.Loading must be an object with a UI image";
    return {};
}

Routine Spalsh_manager::warmUpThenFill() {
    co_await wait(4);
    QuillonStudio::QuillonAds::Instance().LoadRewardedVideo();
    co_await wait(2);
    const ObjectRef lights = refOf(find("Lights"));
    co_await fillLoadingBar(Loading, lights, Array);
    engine().loadScene(kMainMenu, true);
}

}  // namespace velmora
