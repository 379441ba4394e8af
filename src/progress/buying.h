#pragma once
#include <functional>
#include <string>

#include "progress/balance.h"

namespace velmora {

class Engine;
class SceneObject;

// One press on a priced item.
struct Purchase {
    SceneObject* lock = nullptr;       // the item's lock overlay (a UI image whose child 0 is the price text)
    SceneObject* bar = nullptr;        // the scene's coin or gem bar, which holds the balance
    Currency currency = Currency::Coins;
    std::string container;             // the item's container: "<container>_buy" := 1 once bought
    std::function<void()> notEnough;   // brings in the scene's not-enough card
};

// The buying rule: the price is the number on the lock's price text, the balance the number on
// the bar (text that is not a number reads 0). Too little: only `notEnough` runs. Otherwise
// the bar shows the new balance, the lock and its price text turn transparent and hidden, and
// the store gets "<container>_buy" := 1 and the new balance. Returns whether the item was bought.
//     buyItem(engine(), {entry->child(1), find("MainCoinBar"), Currency::Coins, entry->name,
//                        [this] { engine().tweens().play("NotEnough_tween"); }});
bool buyItem(Engine& engine, const Purchase& purchase);

}  // namespace velmora
