#pragma once
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "progress/claim.h"

namespace velmora {

class Behaviour;

// The one paying step of every paying scene, in two halves, each one line in the scene.
//
// 1. At its Next (or submit, or preview) the scene offers its reward: offerReward draws the amount
//    from the scene's row of the payment table, writes it on the card, marks the button the offer
//    came from done and takes it out of view, gives the card the reward's coin or gem and shows
//    it. The scene keeps the amount in its own field:
//        void Next_btn() { Diamond = offerReward(*this, payments::hallCleaning, {Reward_popup, {Diamond_text}, find("Next_btn")}); }
// 2. The card's claim button pays it with the row's claim sequence and way out:
//        void claim_btn() { startRoutine(runClaim(*this, payments::hallCleaning, Diamond, diamond_pos)); }
//
// A scene's own steps around the offer (a panel hidden first) stay in the scene, before the call.
struct RewardOffer {
    ObjectRef card;                  // the reward card, shown
    std::vector<ObjectRef> amounts;  // the UI text each reward's amount goes in, in the row's order
    SceneObject* button = nullptr;   // the button the offer came from (none: the scene keeps it as it is)
    double showAfter = 0;            // seconds from the offer to the card (0: at once)
    std::string sound = {};          // the sound object that plays as the card shows (none: "")
};

// Offers every reward of the row; returns the amounts, in the row's order.
std::vector<int> offerRewards(Behaviour& scene, const Payment& payment, const RewardOffer& offer);
// Offers the row's one reward; returns its amount.
int offerReward(Behaviour& scene, const Payment& payment, const RewardOffer& offer);

}  // namespace velmora
