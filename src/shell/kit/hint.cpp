#include "shell/kit/hint.h"

#include "platform/core/engine.h"
#include "platform/scene/behaviour.h"

namespace velmora {

void startHint(const Behaviour& scene, const std::string& id) { scene.engine().tweens().play(id); }

void stopHint(const Behaviour& scene, const std::string& id) {
    Engine& e = scene.engine();
    e.tweens().pause(id);
    // A hint may be a tween alone (a pulse on the tool itself): then there is no hand to hide.
    if (SceneObject* hand = e.find(id, &scene.object(), false)) hand->localScale = {0, 0, 1};
}

}  // namespace velmora
