#include "shell/screens/homebtn_script.h"

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"

namespace velmora {

void Homebtn_script::Home_btn() {
    engine().loadScene(2);
    GameManager::Instance().Scene_name = "home";
    if (SceneObject* o = find("Home_sound"))
        if (auto* s = o->get<Sound>()) s->play();
    // The main menu starts its music again from here on.
    engine().prefs().setInt("sound1", 1);
}

}  // namespace velmora
