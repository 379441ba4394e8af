#pragma once
#include "platform/behaviour.h"
#include "platform/registry.h"

namespace velmora {

// Sits on a reward or prize card and celebrates while the card is up: from the moment it is
// shown, its "Rays" turn, the stars named "Star..." twinkle and its "Confetti" bursts.
class Celebration : public Behaviour {
public:
    static void describe(Description<Celebration>&) {}
    void start() override;

private:
    Routine turnRays();
    Routine twinkle();
};

}  // namespace velmora
