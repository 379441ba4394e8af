/*
 * Checks buyItem on a small scene with coin and gem bars and one item entry whose lock overlay
 * carries the price. The coin cases write a text into the bar, try to buy, then compare the bar,
 * the lock, the saved balance and the purchase flag; a last test does the same briefly for gems.
 */
#include <gtest/gtest.h>

#include "platform/store/prefs_store.h"
#include "progress/buying.h"
#include "progress_fixture.h"

namespace velmora {
namespace {

// An item entry as the item scenes lay it out: child 0 the item, child 1 the lock overlay
// whose child 0 is the price text.
SceneObject* addEntry(SceneObject& canvas, const std::string& price) {
    // The entry's name forms the key of the purchase flag, here Frock_3_buy.
    SceneObject* entry = canvas.addChild("Frock_3");
    entry->ui = true;
    entry->addChild("3")->ui = true;
    SceneObject* lock = entry->addChild("Lock");
    lock->ui = true;
    lock->add<UIImage>();
    SceneObject* label = lock->addChild("Price");
    label->ui = true;
    label->add<UIText>()->text = price;
    return entry;
}

TEST(Buying, PricesAgainstTheBarsText) {
    struct Case {
        const char* bar;
        const char* price;
        bool bought;
        const char* barAfter;
    };
    // An exact price and a surplus buy; one coin short, a word or an empty bar refuse without a
    // failure in the log.
    for (const Case c : {Case{"40", "40", true, "0"}, Case{"50", "20", true, "30"}, Case{"19", "20", false, "19"},
                         Case{"lots", "10", false, "lots"}, Case{"", "1", false, ""}}) {
        SCOPED_TRACE(std::string(c.bar) + " for " + c.price);
        Harness h;
        h.setPref("Coins", 999);  // the rule reads the bar, not the store
        SceneObject* canvas = buildPayingFixture(h);
        h.frames(1);
        SceneObject* bar = h.resolve("MainCoinBar");
        bar->child(0)->get<UIText>()->text = c.bar;
        SceneObject* entry = addEntry(*canvas, c.price);
        int notEnough = 0;
        // Taken after the setup, so the difference below counts the commits of buyItem alone.
        const int commits = h.engine().prefs().commits();
        const bool bought = buyItem(h.engine(), {entry->child(1), bar, Currency::Coins, entry->name, [&] { ++notEnough; }});
        EXPECT_EQ(h.engine().prefs().commits() - commits, c.bought ? 1 : 0) << "the flag and the balance in one commit";
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(notEnough, c.bought ? 0 : 1);
        EXPECT_EQ(h.textOf(*bar->child(0)), c.barAfter);
        SceneObject* lock = entry->child(1);
        EXPECT_EQ(lock->activeSelf(), !c.bought);
        EXPECT_EQ(lock->child(0)->activeSelf(), !c.bought);
        EXPECT_EQ(h.visible(*lock), !c.bought);
        PrefsStore& prefs = h.engine().prefs();
        EXPECT_EQ(prefs.getInt("Frock_3_buy"), c.bought ? 1 : 0);
        // The saved balance is overwritten with what the bar has left: 50 less 20 stores 30, not
        // 979. A refusal leaves the 999 untouched.
        EXPECT_EQ(prefs.getInt("Coins"), c.bought ? std::stoi(c.barAfter) : 999);
        EXPECT_TRUE(h.failures().empty());
    }
}

TEST(Buying, GemItemsSpendGems) {
    Harness h;
    h.setPref("Gems", 30);
    SceneObject* canvas = buildPayingFixture(h);
    h.frames(1);
    SceneObject* entry = addEntry(*canvas, "12");
    // The 30 gems cover the price of 12, so no callback for a shortage is needed.
    EXPECT_TRUE(buyItem(h.engine(), {entry->child(1), h.resolve("MainGemBar"), Currency::Gems, entry->name, {}}));
    EXPECT_EQ(h.engine().prefs().getInt("Gems"), 18);
    EXPECT_EQ(h.textOf(*h.resolve("MainGemBar/#0")), "18");
}

}  // namespace
}  // namespace velmora
