/*
 * Looks an object up by name through the engine and plays its Sound component, if any.
 */
#include "progress/sound_cue.h"

#include "platform/audio/sound.h"
#include "platform/core/engine.h"

namespace velmora {

void playSoundObject(Engine& engine, const SceneObject* from, const std::string& name) {
    if (SceneObject* o = engine.find(name, from))
        if (auto* s = o->get<Sound>()) s->play();
}

}  // namespace velmora
