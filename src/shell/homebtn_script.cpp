#include "shell/homebtn_script.h"

#include "platform/engine.h"
#include "platform/prefs_store.h"
#include "platform/sound.h"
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
