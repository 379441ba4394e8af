#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"
#include "progress/balance.h"

namespace velmora {

// A coin or gem bar (scenes/common/coin_bar.json): it writes its balance from the store when its
// scene starts, so the buying rule, which reads the bar, never sees an old balance. Pressing it
// opens the scene's store card on the matching page.
class BalanceBar : public Behaviour {
public:
    std::string currency = "Coins";  // "Coins" or "Gems"

    static void describe(Description<BalanceBar>& d) {
        d.field("currency", &BalanceBar::currency).handler("press", &BalanceBar::press);
    }
    std::string checkSetup() const override;
    void start() override;
    // Calls the store card's `Coins_bar` or `Gems_bar`; a scene without a store ignores the press.
    void press();

private:
    Currency kind() const { return currency == "Gems" ? Currency::Gems : Currency::Coins; }
};

}  // namespace velmora
