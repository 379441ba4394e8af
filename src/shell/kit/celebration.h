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
    // A celebration that is a moment, not a reward: the card shows, bursts its confetti afresh and
    // goes again after `seconds`, unless it has been shown again since.
    void showFor(double seconds);

private:
    Routine turnRays();
    Routine twinkle();
    Routine countUp();
    Routine hideAfter(double seconds, int moment);

    bool counted_ = false;
    int moment_ = 0;  // the card goes with its latest showing only
};

// A finished look or set of nails celebrated with a card of common/celebration_card.json, one line
// at the finish: celebrateMoment(find("Finish_card"), 2.6). A null card shows nothing.
void celebrateMoment(SceneObject* card, double seconds);

}  // namespace velmora
