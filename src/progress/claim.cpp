/*
 * Pays out rewards as a scripted sequence: a coroutine walks the payment's steps in order, adding
 * to the store, refreshing bars, flying items, playing sounds or waiting. The exit is taken after
 * the last step. A Bar step reads the store, so it shows a reward only if that reward's Add came
 * earlier.
 */
#include "progress/claim.h"

#include "ads/quillon_ads.h"
#include "platform/core/engine.h"
#include "progress/coin_fly.h"
#include "platform/scene/behaviour.h"
#include "platform/store/prefs_store.h"
#include "progress/sound_cue.h"
#include "shell/game_manager.h"

namespace velmora {

int drawAmount(Engine& engine, const Reward& reward) {
    // Whole steps only: low 10, high 35 and step 10 give 25 / 10 = 2, so a draw of 1 pays 20 and
    // 35 is never reached. The step must not be 0.
    const int steps = (reward.high - reward.low) / reward.step;
    return reward.low + reward.step * engine.random().range(0, steps);
}

namespace {

void flyItems(const Reward& reward, const Payout& payout) {
    CoinFly* fx = CoinFly::instance();
    auto from = payout.from.lock();
    if (fx && from) fx->fly(reward.flyKind, payout.amount, *from);
}

void leave(Engine& engine, const ClaimExit& exit) {
    // The routing name and flag are set before the scene load is asked for. An index of 0 or more
    // wins over the scene's name.
    if (!exit.routingName.empty()) GameManager::Instance().Scene_name = exit.routingName;
    if (!exit.flag.empty()) engine.prefs().setInt(exit.flag, 1);
    if (!exit.scene) return;
    if (exit.scene->index >= 0) engine.loadScene(exit.scene->index);
    else engine.loadScene(exit.scene->name);
}

}  // namespace

// owner and payment are references held across the waits, so both must outlive the routine;
// payouts is kept by value.
Routine runClaim(Behaviour& owner, const Payment& payment, std::vector<Payout> payouts) {
    Engine& engine = owner.engine();
    const SceneObject* near = &owner.object();
    payouts.resize(payment.rewards.size());  // a reward without a payout pays 0
    for (const ClaimStep& step : payment.steps) {
        // Looked up for every kind of step, so even a Wait or Sound needs a valid reward index.
        const Reward& reward = payment.rewards[step.reward];
        const Payout& payout = payouts[step.reward];
        switch (step.kind) {
            case ClaimStep::Add:
                addToBalance(engine.prefs(), reward.currency, payout.amount);
                if (payment.activity) QuillonStudio::QuillonAds::Instance().ActivityPaid();
                break;
            case ClaimStep::Bar: writeBarFromStore(engine, near, barName(reward.currency), reward.currency); break;
            case ClaimStep::Fly: flyItems(reward, payout); break;
            case ClaimStep::Sound: playSoundObject(engine, near, step.sound); break;
            case ClaimStep::Wait: co_await wait(step.seconds); break;
        }
    }
    leave(engine, payment.exit);
}

Routine runClaim(Behaviour& owner, const Payment& payment, int amount, ObjectRef from) {
    return runClaim(owner, payment, std::vector<Payout>{{amount, std::move(from)}});
}

}  // namespace velmora
