/*
 * Maps each currency to its store key and bar, and moves numbers between the store and the bars.
 * addToBalance changes only the store, so a bar shows the new balance once writeBarFromStore has
 * run after it.
 */
#include "progress/balance.h"

#include <climits>

#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

const char* balanceKey(Currency currency) { return currency == Currency::Coins ? "Coins" : "Gems"; }
const char* barName(Currency currency) { return currency == Currency::Coins ? "MainCoinBar" : "MainGemBar"; }

int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Only two numbers of the same sign can overflow, so b's sign tells which end was passed:
    // INT_MAX + 5 gives INT_MAX.
    return b > 0 ? INT_MAX : INT_MIN;
}

int addToBalance(PrefsStore& prefs, Currency currency, int amount) {
    const int balance = saturatingAdd(prefs.getInt(balanceKey(currency)), amount);
    prefs.setInt(balanceKey(currency), balance);
    return balance;
}

bool writeBar(SceneObject* bar, int value) { return bar && ops::writeText(bar->child(0), std::to_string(value)); }

bool writeBarFromStore(Engine& engine, const SceneObject* from, const std::string& bar, Currency currency) {
    return writeBar(engine.find(bar, from), engine.prefs().getInt(balanceKey(currency)));
}

int readBar(const SceneObject* bar) { return bar ? ops::readNumber(bar->child(0)) : 0; }

}  // namespace velmora
