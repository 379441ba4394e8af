/*
 * Fills its own bar from the stored balance at scene start, and hands a press to the first store
 * card the engine lists.
 */
#include "progress/balance_bar.h"

#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"
#include "progress/store_script.h"

namespace velmora {

std::string BalanceBar::checkSetup() const {
    // kind() takes anything but "Gems" for coins, so a misspelt name would otherwise pass as
    // coins.
    if (currency != "Coins" && currency != "Gems") return "BalanceBar.currency must be \"Coins\" or \"Gems\"";
    return {};
}

void BalanceBar::start() { writeBar(&object(), engine().prefs().getInt(balanceKey(kind()))); }

void BalanceBar::press() {
    auto stores = engine().all<store_script>();
    if (stores.empty()) return;  // a scene without a store card
    if (kind() == Currency::Coins) stores.front()->Coins_bar();
    else stores.front()->Gems_bar();
}

}  // namespace velmora
