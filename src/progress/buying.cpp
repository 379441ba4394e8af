/*
 * Settles a purchase from the numbers on screen, then updates the bar, the lock and the store. The
 * store is written last, with the balance worked out from the bar, so the bar must match the store
 * before a press.
 */
#include "progress/buying.h"

#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

namespace {

void fadeAndHide(SceneObject* o) {
    if (!o) return;
    if (auto* image = o->get<UIImage>()) image->setAlpha(0);
    if (auto* text = o->get<UIText>()) text->color.setA(0);
    o->setActive(false);
}

}  // namespace

bool buyItem(Engine& engine, const Purchase& purchase) {
    SceneObject* priceText = purchase.lock ? purchase.lock->child(0) : nullptr;
    const int price = ops::readNumber(priceText);
    const int balance = readBar(purchase.bar);
    // An exact balance is enough: 50 against a price of 50 buys and leaves 0.
    if (balance < price) {
        if (purchase.notEnough) purchase.notEnough();
        return false;
    }
    const int left = balance - price;
    writeBar(purchase.bar, left);
    fadeAndHide(priceText);
    fadeAndHide(purchase.lock);
    // One store transaction: a crash never leaves the item bought and the money kept, or the reverse.
    engine.prefs().setInts({{purchase.container + "_buy", 1}, {balanceKey(purchase.currency), left}});
    return true;
}

}  // namespace velmora
