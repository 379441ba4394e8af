/*
 * Draws the lock on an entry, forwards its presses to the scene's shop and opens it after a
 * purchase or a watched video. awake lays the entry out from its fields alone and does not ask the
 * store, so a scene calls openUnlocked to open what the player already owns. The shop receives the
 * pressed button, gets back to the entry with entryOf, and passes it to buy or watchVideoFor. Both
 * record the unlock under the entry's name and end in open.
 */
#include "progress/locked_item.h"

#include <string>

#include "ads/quillon_ads.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/buying.h"
#include "progress/coin_fly.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

// Positions of the entry's children, passed straight to child(); a change in the children's order
// has to be made here too.
enum Part : std::size_t { kItem = 0, kLock = 1, kBuy = 2, kVideo = 3, kBurst = 4 };

// A handful of coins leaves the bar at every purchase, whatever the price: a picture of paying,
// not a count of the price.
constexpr int kCoinsLeaving = 6;

void pressable(SceneObject* o, bool on) {
    if (auto* button = o ? o->get<Button>() : nullptr) button->interactable = on;
}

}  // namespace

void LockedItem::awake() {
    SceneObject& entry = object();
    SceneObject* lock = entry.child(kLock);
    // Video takes precedence over a price: with price 250 and video set, the entry shows the video
    // button, the play sign and an empty price text. With price 0 and no video there is no lock
    // and the item can be pressed at once.
    const bool locked = price > 0 || video;
    show(lock, locked);
    show(entry.child(kBuy), price > 0 && !video);
    show(entry.child(kVideo), video);
    pressable(entry.child(kItem), !locked);
    if (!lock) return;
    writeText(lock->child(0), video ? "" : std::to_string(price));
    setSprite(lock->child(1), engine().resources().sprite(video ? "Play_sign" : gems ? "Gem" : "Coin"));
}

ItemShop* LockedItem::shop() {
    for (ItemShop* s : engine().all<ItemShop>()) return s;
    engine().log().warn("locked item \"" + object().name + "\": no shop in the scene takes the press");
    return nullptr;
}

void LockedItem::buy() {
    if (ItemShop* s = shop())
        if (SceneObject* button = object().child(kBuy)) s->buyPressed(*button);
}

void LockedItem::watch() {
    if (ItemShop* s = shop())
        if (SceneObject* button = object().child(kVideo)) s->videoPressed(*button);
}

namespace locked {

bool isOpen(Engine& engine, const SceneObject& entry) {
    PrefsStore& prefs = engine.prefs();
    return prefs.getInt(entry.name) == 1 || prefs.getInt(entry.name + "_buy") == 1;
}

void open(SceneObject& entry) {
    if (SceneObject* lock = entry.child(kLock)) {
        if (auto* image = lock->get<UIImage>()) image->setAlpha(0);
        show(lock, false);
    }
    show(entry.child(kBuy), false);
    show(entry.child(kVideo), false);
    pressable(entry.child(kItem), true);
}

void openUnlocked(Engine& engine, const std::vector<ObjectRef>& entries) {
    for (const ObjectRef& ref : entries)
        if (SceneObject* entry = live(ref); entry && isOpen(engine, *entry)) open(*entry);
}

bool buy(Engine& engine, SceneObject& entry, SceneObject* bar, const std::function<void()>& notEnough) {
    if (isOpen(engine, entry)) {
        open(entry);  // a second press finds it bought: nothing is charged again
        return false;
    }
    // An entry without a LockedItem is charged in coins.
    const auto* item = entry.get<LockedItem>();
    const Currency currency = item && item->gems ? Currency::Gems : Currency::Coins;
    if (!buyItem(engine, {entry.child(kLock), bar, currency, entry.name, notEnough})) return false;
    open(entry);
    // The coins leave the bar for the lock, which bursts open as they land; the balance has
    // changed already.
    CoinFly* coins = CoinFly::instance();
    SceneObject* lock = entry.child(kLock);
    // Without the coin effect or a lock to fly to there is no landing to wait for, so the burst
    // plays at once. The purchase stands either way.
    if (!coins || !lock) {
        playEffect(entry.child(kBurst));
        return true;
    }
    // The burst is captured as a reference and looked up again on landing, because the scene may
    // have gone by then. An entry without a burst passes an empty reference.
    coins->spend(currency == Currency::Gems ? "diamond" : "Coin", kCoinsLeaving, *lock, [burst = entry.child(kBurst) ? entry.child(kBurst)->ref() : ObjectRef{}] {
        playEffect(live(burst));
    });
    return true;
}

void unlockByVideo(Engine& engine, SceneObject& entry) {
    engine.prefs().setInt(entry.name, 1);
    open(entry);
    playEffect(entry.child(kBurst));
}

void watchVideoFor(Engine& engine, SceneObject& entry, std::function<void()> done) {
    QuillonStudio::QuillonAds& ads = QuillonStudio::QuillonAds::Instance();
    ObjectRef ref = entry.ref();
    // The callback keeps a reference to the entry, not a pointer, as the entry may be gone when
    // the ad ends; then nothing is stored and `done` does not run. Otherwise `done` runs after the
    // unlock, so it finds the entry already open.
    ads.ShowRewardedVideo(0, [&engine, &ads, ref, done = std::move(done)] {
        SceneObject* still = live(ref);
        if (!still || !ads.RewardedVideoWatched()) return;
        unlockByVideo(engine, *still);
        if (done) done();
    });
}

SceneObject* entryOf(SceneObject* button) { return button ? button->parent() : nullptr; }

}  // namespace locked
}  // namespace velmora
