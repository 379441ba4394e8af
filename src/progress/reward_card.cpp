#include "progress/reward_card.h"

#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "progress/handler_call.h"
#include "shell/kit/celebration.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

void RewardCard::claim_btn() {
    // Spent at once: grey, and it takes no more presses.
    ops::greyButton(object().findInSubtree("Claim_btn"));
    // The coins fly from here at once: the card shows what they add up to.
    if (auto* celebration = object().get<Celebration>()) celebration->showAmount();
    if (!callHandler(engine(), nullptr, "", "claim_btn", this))
        engine().log().warn("\"" + object().path() + "\": no claim_btn in the scene to pay this card");
}

void RewardCard::showCurrency(Currency currency) {
    if (SceneObject* coin = object().findInSubtree("Coin_icon")) coin->setActive(currency == Currency::Coins);
    if (SceneObject* gem = object().findInSubtree("Gem_icon")) gem->setActive(currency == Currency::Gems);
}

}  // namespace velmora
