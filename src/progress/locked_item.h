#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class Engine;

// The locked-item entry every item scene shares (scenes/common/locked_item.json):
//   child 0 "Item"      the item's own button, pressable once the entry is open;
//   child 1 "Lock"      the lock over it; its child 0 is the price text, child 1 the coin or play sign;
//   child 2 "Buy_btn"   a coin lock's button, over the whole entry;
//   child 3 "Video_btn" a video lock's button, over the whole entry;
//   child 4 "Burst"     the small burst and sound of a lock opening.
// An entry is open when the store holds 1 under its name (a video unlock) or under its name
// followed by "_buy" (a purchase). Entry names are unique across the game.
//
// A scene includes the piece once per item, giving its name and its LockedItem fields:
//     {"include": "common/locked_item.json", "name": "Np_2",
//      "set": {"": {"behaviours": [{"class": "LockedItem", "fields": {"price": 250}}]}, "Item": {...}}}
// and answers the entries' presses as an ItemShop.
class ItemShop {
public:
    virtual ~ItemShop() = default;
    // A buy or video button of a locked entry was pressed.
    virtual void buyPressed(SceneObject& buyButton) = 0;
    virtual void videoPressed(SceneObject& videoButton) = 0;
};

// Sits on an entry: lays out its lock as its fields say and passes its presses to the scene's shop.
class LockedItem : public Behaviour {
public:
    int price = 0;       // coins (gems when `gems`); 0 on an entry that is not bought
    bool gems = false;   // priced in gems
    bool video = false;  // unlocked by watching a rewarded video

    static void describe(Description<LockedItem>& d) {
        d.field("price", &LockedItem::price).field("gems", &LockedItem::gems).field("video", &LockedItem::video)
            .handler("buy", &LockedItem::buy).handler("watch", &LockedItem::watch);
    }
    void awake() override;
    void buy();
    void watch();

private:
    ItemShop* shop();
};

namespace locked {

bool isOpen(Engine& engine, const SceneObject& entry);
// Opens the entry where it stands: the lock and both buttons go, the item takes presses.
void open(SceneObject& entry);
// The unlock check at a scene's start: every entry the store holds open is opened.
void openUnlocked(Engine& engine, const std::vector<ObjectRef>& entries);
// The buying rule on `entry` with the balance on `bar`: too few coins (or gems, for an entry priced
// in gems) runs only `notEnough`; otherwise the bar and "Coins" (or "Gems") hold the new balance,
// "<entry>_buy" := 1 and the entry opens, while coins fly from the bar to its lock (the scene's
// coin-fly effect) and it bursts as they land. An entry already open is never charged again.
// Returns whether it was bought now.
bool buy(Engine& engine, SceneObject& entry, SceneObject* bar, const std::function<void()>& notEnough);
// A video watched to its end: the store keeps the entry's own name := 1, and it opens.
void unlockByVideo(Engine& engine, SceneObject& entry);
// Asks the ad facade for a rewarded video; when one has been watched to its end, the entry still
// on screen unlocks and `done` runs. A video closed early unlocks nothing.
void watchVideoFor(Engine& engine, SceneObject& entry, std::function<void()> done);
// The entry a buy or video button belongs to (its parent).
SceneObject* entryOf(SceneObject* button);

}  // namespace locked
}  // namespace velmora
