/*
 * Checks the locks on shop entries: how price and video flag shape an entry, how coins or a
 * rewarded video open it, and what the prefs remember. Shop provides the harness, the canvas and
 * the coin bar, addEntry puts entries on that canvas, and the locked functions act on them. The
 * entry's name is the key to its state: a watched video is stored under the name itself, a
 * purchase under the name plus "_buy".
 */
#include <gtest/gtest.h>

#include "ads/quillon_ads.h"
#include "platform/ads/ad_network.h"
#include "platform/store/prefs_store.h"
#include "progress/locked_item.h"
#include "progress_fixture.h"

namespace velmora {
namespace {

// One entry of the shared piece, laid out as a scene file would give it: its name and its lock.
SceneObject* addEntry(Harness& h, SceneObject& canvas, const std::string& name, int price, bool video) {
    // A non-fatal check, because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value. The piece just loaded is then picked up as the canvas's last child.
    EXPECT_TRUE(h.engine().loadPiece("common/locked_item.json", canvas));
    SceneObject* entry = canvas.child(canvas.childCount() - 1);
    entry->name = name;
    auto* item = entry->get<LockedItem>();
    item->price = price;
    item->video = video;
    // Run by hand after the price and video flag are set, so that the lock is laid out from these
    // values.
    item->awake();
    return entry;
}

bool itemPressable(SceneObject& entry) { return entry.child(0)->get<Button>()->interactable; }

struct Shop {
    Harness h;
    SceneObject* canvas;
    SceneObject* bar;
    // The balance is stored before the fixture is built, so the coin bar can start from it.
    explicit Shop(int coins) {
        h.setPref("Coins", coins);
        canvas = buildPayingFixture(h);
        h.frames(1);
        bar = h.resolve("MainCoinBar");
    }
    // Reads the stored balance, not the bar's text, so the tests can check the two separately.
    int coins() { return h.engine().prefs().getInt("Coins"); }
};

TEST(LockedItem, LaysOutFreeCoinAndVideoLocks) {
    Shop shop(0);
    SceneObject* free = addEntry(shop.h, *shop.canvas, "Np_1", 0, false);
    SceneObject* coin = addEntry(shop.h, *shop.canvas, "Np_2", 250, false);
    SceneObject* video = addEntry(shop.h, *shop.canvas, "Np_3", 0, true);
    EXPECT_TRUE(itemPressable(*free));
    EXPECT_FALSE(free->child(1)->activeSelf());
    EXPECT_FALSE(itemPressable(*coin));
    EXPECT_EQ(shop.h.textOf(*coin->child(1)->child(0)), "250");
    EXPECT_EQ(shop.h.spriteOf(*coin->child(1)->child(1)), "Coin");
    // Child 2 is on for the coin lock and off for the video lock; child 3 is the other way round.
    EXPECT_TRUE(coin->child(2)->activeSelf());
    EXPECT_FALSE(coin->child(3)->activeSelf());
    EXPECT_FALSE(itemPressable(*video));
    EXPECT_EQ(shop.h.spriteOf(*video->child(1)->child(1)), "Play_sign");
    EXPECT_FALSE(video->child(2)->activeSelf());
    EXPECT_TRUE(video->child(3)->activeSelf());
}

TEST(LockedItem, BuysAtTheBalanceRefusesTooFewAndNeverChargesTwice) {
    struct Case {
        int coins, price;
        bool bought;
        int left;
        const char* bar;
    };
    // Covers the exact price, a balance with change left over, and one coin too few.
    for (const Case c : {Case{250, 250, true, 0, "0"}, Case{600, 250, true, 350, "350"}, Case{249, 250, false, 249, "249"}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins for " + std::to_string(c.price));
        Shop shop(c.coins);
        SceneObject* entry = addEntry(shop.h, *shop.canvas, "Np_2", c.price, false);
        int cards = 0;
        auto notEnough = [&] { ++cards; };
        EXPECT_EQ(locked::buy(shop.h.engine(), *entry, shop.bar, notEnough), c.bought);
        EXPECT_EQ(cards, c.bought ? 0 : 1);
        EXPECT_EQ(shop.coins(), c.left);
        EXPECT_EQ(shop.h.engine().prefs().getInt("Np_2_buy"), c.bought ? 1 : 0);
        EXPECT_EQ(shop.h.textOf(*shop.bar->child(0)), c.bar);
        EXPECT_EQ(itemPressable(*entry), c.bought);
        EXPECT_EQ(entry->child(1)->activeSelf(), !c.bought);
        EXPECT_EQ(entry->child(2)->activeSelf(), !c.bought);
        // A second press on the same entry.
        EXPECT_FALSE(locked::buy(shop.h.engine(), *entry, shop.bar, notEnough));
        // After a purchase the second call changes nothing: 600 coins less 250 stay at 350 and no
        // card is asked for. With 249 coins each call is refused, so the callback has run twice.
        EXPECT_EQ(shop.coins(), c.left);
        EXPECT_EQ(cards, c.bought ? 0 : 2);
        EXPECT_TRUE(shop.h.failures().empty());
    }
}

TEST(LockedItem, TheStartCheckOpensWhatWasBoughtOrWatched) {
    Shop shop(0);
    shop.h.setPref("Np_3", 1);
    shop.h.setPref("Np_4_buy", 1);
    shop.h.setPref("Np_5_buy", 2);  // only 1 means bought
    std::vector<ObjectRef> entries;
    for (auto [name, video] : {std::pair{"Np_3", true}, {"Np_4", false}, {"Np_5", false}, {"Np_6", true}})
        entries.push_back(addEntry(shop.h, *shop.canvas, name, video ? 0 : 120, video)->ref());
    locked::openUnlocked(shop.h.engine(), entries);
    // Entry 0 was watched and entry 1 bought; entry 2 holds a 2 where only 1 counts, and entry 3
    // has nothing stored.
    for (auto [i, open] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}}) {
        SceneObject* entry = entries[static_cast<std::size_t>(i)].lock().get();
        SCOPED_TRACE(entry->name);
        EXPECT_EQ(itemPressable(*entry), open);
        EXPECT_EQ(entry->child(1)->activeSelf(), !open);
    }
}

TEST(LockedItem, AVideoWatchedToItsEndUnlocksUnderTheEntrysNameAndOneClosedEarlyDoesNot) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "closed early" : "watched");
        Shop shop(40);
        shop.h.engine().ads().configure(1, 0.5, 3);
        // The video is requested a second ahead, so that one is ready when the entry asks for it.
        QuillonStudio::QuillonAds::Instance().LoadRewardedVideo();  // as the splash asks for one
        shop.h.wait(1);
        SceneObject* entry = addEntry(shop.h, *shop.canvas, "Np_3", 0, true);
        int done = 0;
        locked::watchVideoFor(shop.h.engine(), *entry, [&] { ++done; });
        shop.h.frames(2);
        ASSERT_TRUE(shop.h.engine().ads().showing());
        // One run closes the video after two frames; the other waits 3.2 s, just past its 3 s
        // length.
        if (early) shop.h.tap("AdClose_btn");
        else shop.h.wait(3.2);
        shop.h.frames(2);
        EXPECT_FALSE(shop.h.engine().ads().showing());
        EXPECT_EQ(shop.h.engine().prefs().getInt("Np_3"), early ? 0 : 1);
        EXPECT_EQ(done, early ? 0 : 1);
        EXPECT_EQ(itemPressable(*entry), !early);
        // Neither way of ending the video may touch the coins.
        EXPECT_EQ(shop.coins(), 40);
    }
}

}  // namespace
}  // namespace velmora
