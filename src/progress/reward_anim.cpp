/*
 * Turns two handler calls into sounds held by objects named "d" and "1".
 */
#include "progress/reward_anim.h"

#include "progress/sound_cue.h"

namespace velmora {

void Reward_anim::sound1() { playSoundObject(engine(), &object(), "d"); }
void Reward_anim::sound2() { playSoundObject(engine(), &object(), "1"); }

}  // namespace velmora
