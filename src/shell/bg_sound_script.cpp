/*
 * Asks the engine to keep this object across scene changes.
 */
#include "shell/bg_sound_script.h"

#include "platform/core/engine.h"

namespace velmora {

void BgSoundScript::start() { engine().keepAcrossScenes(object()); }

}  // namespace velmora
