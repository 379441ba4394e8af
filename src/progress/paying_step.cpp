/*
 * Draws a payment row's reward amounts and puts them before the player on a card. offerRewards
 * draws first, then retires the button, then shows the card now or through a started routine. The
 * amounts go back to the caller at once, even when the card appears later, and paying them is left
 * to the claim.
 */
#include "progress/paying_step.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/motion/routines.h"
#include "platform/scene/behaviour.h"
#include "progress/reward_card.h"
#include "progress/sound_cue.h"
#include "shell/kit/guidance.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

namespace {

void showCard(Behaviour& scene, SceneObject& card, const std::string& sound) {
    card.setActive(true);
    if (!sound.empty()) playSoundObject(scene.engine(), &scene.object(), sound);
}

// The card and the sound name are taken by value because the routine outlives the offer that
// started it. A card gone by then is skipped together with its sound.
Routine showLater(Behaviour& scene, ObjectRef card, double seconds, std::string sound) {
    co_await wait(seconds);
    if (SceneObject* shown = ops::live(card)) showCard(scene, *shown, sound);
}

}  // namespace

std::vector<int> offerRewards(Behaviour& scene, const Payment& payment, const RewardOffer& offer) {
    std::vector<int> drawn;
    for (std::size_t i = 0; i < payment.rewards.size(); ++i) {
        drawn.push_back(drawAmount(scene.engine(), payment.rewards[i]));
        // Rewards beyond the listed texts are still drawn and returned: with two rewards and one
        // text, both amounts come back but only the first is written.
        if (i < offer.amounts.size()) ops::writeText(ops::live(offer.amounts[i]), std::to_string(drawn.back()));
    }
    if (offer.button) {
        guide::markDone(offer.button);
        offer.button->localScale = {0, 0, 0};
    }
    SceneObject* card = ops::live(offer.card);
    // A missing card does not cancel the offer: the amounts are drawn and the button is already
    // out of view.
    if (!card) return drawn;
    // The shared card shows one amount, with the icon of the row's first currency.
    if (auto* shared = card->get<RewardCard>()) shared->showCurrency(payment.rewards.front().currency);
    if (offer.showAfter > 0)
        scene.engine().routines().start(&scene, showLater(scene, offer.card, offer.showAfter, offer.sound));
    else
        showCard(scene, *card, offer.sound);
    return drawn;
}

// The row must hold at least one reward, since front() of an empty vector is undefined.
int offerReward(Behaviour& scene, const Payment& payment, const RewardOffer& offer) {
    return offerRewards(scene, payment, offer).front();
}

}  // namespace velmora
