#include "progress/buying.h"

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/prefs_store.h"
#include "progress/ui_text.h"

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
    const int price = readNumber(priceText);
    const int balance = readBar(purchase.bar);
    if (balance < price) {
        if (purchase.notEnough) purchase.notEnough();
        return false;
    }
    const int left = balance - price;
    writeBar(purchase.bar, left);
    fadeAndHide(priceText);
    fadeAndHide(purchase.lock);
    // These two belong in one store transaction; the store has none yet, so they go back to back.
    PrefsStore& prefs = engine.prefs();
    prefs.setInt(purchase.container + "_buy", 1);
    prefs.setInt(balanceKey(purchase.currency), left);
    return true;
}

}  // namespace velmora
