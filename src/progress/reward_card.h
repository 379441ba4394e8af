#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"
#include "progress/balance.h"

namespace velmora {

// The shared reward card (scenes/common/reward_card.json). Its claim button comes here: the
// first press greys the button out and switches it off, so a double tap pays once, and hands the
// press to the scene's own `claim_btn` (the paying controller), whatever its class.
class RewardCard : public Behaviour {
public:
    static void describe(Description<RewardCard>& d) { d.handler("claim_btn", &RewardCard::claim_btn); }
    void claim_btn();
    // Shows the coin or the gem icon next to the amount.
    void showCurrency(Currency currency);
};

}  // namespace velmora
