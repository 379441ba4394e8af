#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sounds the reward card's own animation calls at two of its moments.
class Reward_anim : public Behaviour {
public:
    static void describe(Description<Reward_anim>& d) {
        d.handler("sound1", &Reward_anim::sound1).handler("sound2", &Reward_anim::sound2);
    }
    void sound1();  // plays "d"
    void sound2();  // plays "1"
};

}  // namespace velmora
