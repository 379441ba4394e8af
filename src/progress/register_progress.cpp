/*
 * Registers the progress behaviours with the scene registry under string names, and leaves the
 * coin-fly components to a registration function of their own.
 */
#include "progress/register_progress.h"

#include "platform/scene/registry.h"
#include "progress/balance_bar.h"
#include "progress/chest_item.h"
#include "progress/coin_fly.h"
#include "progress/contest_script.h"
#include "progress/fortune_wheel_manager.h"
#include "progress/input_echo.h"
#include "progress/load_scene_script.h"
#include "progress/locked_item.h"
#include "progress/profile_user.h"
#include "progress/reward_anim.h"
#include "progress/reward_card.h"
#include "progress/spining_manager.h"
#include "progress/store_script.h"

namespace velmora {

void registerProgress(Registry& r) {
    registerCoinFlyComponents(r);
    // Each string here repeats its class identifier exactly, odd casing and underscores included.
    // The two are not linked: renaming a class leaves its registered name as it was until the
    // string is edited too.
    r.add<BalanceBar>("BalanceBar");
    r.add<ChestItem>("ChestItem");
    r.add<Contest_script>("Contest_script");
    r.add<LoadScene_script>("LoadScene_script");
    r.add<Reward_anim>("Reward_anim");
    r.add<RewardCard>("RewardCard");
    r.add<store_script>("store_script");
    r.add<FortuneWheelManager>("FortuneWheelManager");
    r.add<SpiningManager>("SpiningManager");
    r.add<Profile_user>("Profile_user");
    r.add<InputEcho>("InputEcho");
    r.add<LockedItem>("LockedItem");
}

}  // namespace velmora
