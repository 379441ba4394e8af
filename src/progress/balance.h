#pragma once
#include <string>

namespace velmora {

class Engine;
class PrefsStore;
class SceneObject;

// The two currencies. Their balances live only in the store; the bars on screen are copies.
enum class Currency { Coins, Gems };

// The store key of a balance: "Coins" or "Gems".
const char* balanceKey(Currency currency);
// The bar a scene shows a balance on: "MainCoinBar" or "MainGemBar" (the main and gym dress-up
// scenes name theirs "Coin_bar"; callers pass that name themselves).
const char* barName(Currency currency);

// a + b, held at the ends of int instead of overflowing. A player who somehow piles up more than
// INT_MAX coins keeps INT_MAX rather than wrapping to a negative balance.
int saturatingAdd(int a, int b);

// Adds `amount` to the stored balance and writes it back; returns the new balance.
int addToBalance(PrefsStore& prefs, Currency currency, int amount);

// Writes `value` as a decimal number into the UI text on child 0 of `bar`. False when the bar
// or its text is missing.
bool writeBar(SceneObject* bar, int value);
// Finds the bar by name (near `from` first) and writes the stored balance into it.
bool writeBarFromStore(Engine& engine, const SceneObject* from, const std::string& bar, Currency currency);
// The balance a bar shows: its child 0's text as an integer, 0 when that is not a number.
int readBar(const SceneObject* bar);

}  // namespace velmora
