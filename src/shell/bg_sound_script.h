#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on each background-music object so that every scene finds the tracks by name: the object
// is kept across scene changes. The music objects come once per run, so copies are not checked.
class BgSoundScript : public Behaviour {
public:
    static void describe(Description<BgSoundScript>&) {}
    void start() override;
};

}  // namespace velmora
