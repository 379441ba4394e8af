/*
 * Starts and stops sounds looked up by object name on behalf of a scene; a name that finds no
 * object, or an object without a Sound, is passed over silently.
 */
#include "shell/music.h"

#include "platform/audio/sound.h"
#include "platform/core/engine.h"

namespace velmora {

namespace {
Sound* track(const Behaviour& scene, const std::string& name) {
    SceneObject* o = scene.engine().find(name, &scene.object());
    return o ? o->get<Sound>() : nullptr;
}
}  // namespace

void playMusic(const Behaviour& scene, const std::string& name) {
    if (Sound* s = track(scene, name); s && !s->isPlaying()) s->play();
}

void stopMusic(const Behaviour& scene, const std::string& name) {
    if (Sound* s = track(scene, name); s && s->isPlaying()) s->stop();
}

}  // namespace velmora
