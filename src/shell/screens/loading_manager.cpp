/*
 * Applies the music rule, then runs one routine from the bar to the scene change. The routing name
 * sits in the shared run record and is read only after the bar and both waits, so a scene may
 * still set it just after asking for this one.
 */
#include "shell/screens/loading_manager.h"

#include "ads/quillon_ads.h"
#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/game_manager.h"
#include "shell/music_rules.h"
#include "shell/routing.h"
#include "shell/screens/loading_bar.h"

namespace velmora {

void Loading_Manager::start() {
    applyMusicRule(*this, MusicRule::StoryWhenSound);
    startRoutine(barThenRoute());
}

std::string Loading_Manager::checkSetup() const {
    auto bar = Loading.lock();
    if (!bar || !bar->get<UIImage>()) return "Loading_Manager.Loading must be an object with a UI image";
    return {};
}

Routine Loading_Manager::barThenRoute() {
    const ObjectRef lights = refOf(find("Lights"));
    co_await fillLoadingBar(Loading, lights, Array);
    co_await wait(0.2);
    QuillonStudio::QuillonAds::Instance().ShowInterstitial(0);
    co_await wait(0.3);
    GameManager& record = GameManager::Instance();
    engine().log().info(record.Scene_name.value_or("") + "______");
    // This call rewrites the record as well as choosing the target, so the name is logged before
    // it.
    SceneTarget next = routeFromLoading(record);
    if (next.index >= 0) engine().loadScene(next.index, true);
    else engine().loadScene(next.name, true);
}

}  // namespace velmora
