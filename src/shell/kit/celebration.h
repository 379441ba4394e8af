#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on a reward or prize card and celebrates while the card is up: from the moment it is
// shown, its "Rays" turn, the stars named "Star..." twinkle, its "Confetti" bursts and its "Amount"
// counts up from 0. The count is drawn by a copy over the amount, so the amount's own text holds
// its value throughout for whoever reads it.
class Celebration : public Behaviour {
public:
    static void describe(Description<Celebration>&) {}
    void start() override;
    // Ends the count-up at the full amount (the player has pressed Claim).
    void showAmount() { counted_ = true; }

private:
    Routine turnRays();
    Routine twinkle();
    Routine countUp();

    bool counted_ = false;
};

}  // namespace velmora
