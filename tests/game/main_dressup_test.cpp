#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/dressup/dressup_categories.h"
#include "activities/dressup/main_dressup.h"
#include "character/wardrobe.h"
#include "harness/harness.h"
#include "platform/ads/ad_network.h"
#include "platform/art/resources.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "progress/locked_item.h"
#include "shell/kit/scene_ops.h"

namespace velmora {
namespace {

// The dress-up opened straight, past its intro, with the store holding `coins`.
struct Dressup {
    Harness h;
    explicit Dressup(int coins = 0, const std::vector<std::pair<std::string, int>>& prefs = {}) {
        h.setPref("Coins", coins);
        for (const auto& [key, value] : prefs) h.setPref(key, value);
        h.engine().ads().configure(1, 0.5, 3);
        h.openScene(15);
        h.wait(4);
    }
    Main_Dressup& scene() { return *h.engine().all<Main_Dressup>().front(); }
    std::string worn(const std::string& layer) { return h.spriteOf(*h.resolve("Character/" + layer)); }
    bool open(const std::string& entry) { return locked::isOpen(h.engine(), *h.resolve(entry)); }
    void watchVideoFor(const std::string& entry) {
        h.tap(entry + "/Video_btn");
        h.wait(0.5);
        h.tap("Yes_btn");
        h.wait(4);
        h.engine().ads().closeNow();
        h.wait(0.5);
    }
};

// The bar shows the stored balance from the first frame: the buying rule reads it there.
TEST(MainDressup, TheCoinBarShowsTheStoredBalanceBeforeAnythingIsBought) {
    Harness h;
    h.setPref("Coins", 275);
    h.openScene(15);
    EXPECT_EQ(h.textOf(*h.resolve("Coin_bar/#0")), "275");
}

// The buying rule, by the balance against a 300-coin dress: the keys it writes and what is left.
TEST(MainDressup, BuyingWritesTheEntrysBuyKeyAndTheNewBalanceOnlyWhenThereIsEnough) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    for (const Case& c : {Case{300, true, 0}, Case{450, true, 150}, Case{299, false, 299}, Case{0, false, 0}}) {
        Dressup d(c.coins);
        d.h.tap("CasualD_2/Buy_btn");
        d.h.wait(0.6);
        EXPECT_EQ(d.h.engine().prefs().getInt("CasualD_2_buy"), c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(d.h.engine().prefs().getInt("Coins"), c.left) << c.coins;
        EXPECT_EQ(d.h.textOf(*d.h.resolve("Coin_bar/#0")), std::to_string(c.left)) << c.coins;
        EXPECT_EQ(d.open("CasualD_2"), c.bought) << c.coins;
        EXPECT_EQ(d.h.visible(*d.h.resolve("Coins_popup")), !c.bought) << c.coins;
    }
}

// What the store holds opens an entry at the next visit: 1 under its name (a video) or its name
// followed by "_buy" (a purchase); any other value leaves it locked.
TEST(MainDressup, AnEntryStartsOpenOnlyWhenItsNameOrItsBuyKeyHoldsOne) {
    struct Case {
        const char* key;
        int value;
        bool open;
    };
    for (const Case& c : {Case{"ShoesD_3", 1, true}, Case{"ShoesD_3_buy", 1, true}, Case{"ShoesD_3", 2, false},
                          Case{"ShoesD_3_buy", 0, false}, Case{"s (3)", 1, false}}) {
        Dressup d(0, {{c.key, c.value}});
        EXPECT_EQ(d.open("ShoesD_3"), c.open) << c.key << " = " << c.value;
        EXPECT_EQ(d.h.resolve("ShoesD_3/#0")->get<Button>()->interactable, c.open) << c.key << " = " << c.value;
    }
}

// An item unlocked by a video can be worn at once, whether its category drags or taps it.
TEST(MainDressup, AVideoUnlockLetsTheItemBeWornAtOnceWhateverItsCategory) {
    struct Case {
        const char* panel;
        const char* entry;
        const char* layer;
        const char* item;
        const char* area;  // null: the category taps its items
    };
    for (const Case& c : {Case{"Necklaces_panel", "NecklaceD_3", "NecklaceD", "3", "Nec_bound"},
                          Case{"Bags_panel", "BagD_3", "BagD", "b (3)", "Bound (1)"},
                          Case{"Shoes_panel", "ShoesD_3", "ShoesD", "s (3)", nullptr},
                          Case{"Hairs_panel", "HairD_3", "HairD", "h (3)", nullptr}}) {
        Dressup d;
        d.h.tap(c.panel);
        d.h.wait(1.6);
        const std::string item = std::string(c.entry) + "/#0";
        // Still locked, it neither drags nor taps onto her.
        if (c.area) d.h.drag(item, c.area, 0.4);
        else d.h.tap(item);
        d.h.wait(0.3);
        if (d.worn(c.layer) == c.item) {
            ADD_FAILURE() << c.entry << " was worn while locked";
            continue;
        }
        d.watchVideoFor(c.entry);
        EXPECT_EQ(d.h.engine().prefs().getInt(c.entry), 1) << c.entry;
        EXPECT_FALSE(d.h.visible(*d.h.resolve("VideoAd_POPUP"))) << c.entry;
        if (c.area) EXPECT_TRUE(d.h.drag(item, c.area, 0.4)) << c.entry;
        else EXPECT_TRUE(d.h.tap(item)) << c.entry;
        d.h.wait(0.3);
        EXPECT_EQ(d.worn(c.layer), c.item) << c.entry;
        EXPECT_TRUE(d.h.visible(*d.h.resolve("Character/" + std::string(c.layer)))) << c.entry;
    }
}

// A dragged icon let go outside her area returns and wears nothing; one dragged in and out
// again stays worn, and the icon shows again only once it is let go.
TEST(MainDressup, ADragWearsOnlyInsideTheCategorysAreaAndTheIconComesBack) {
    Dressup d;
    SceneObject* icon = d.h.resolve("CasualD_4/#0");
    const Vec3 rest = icon->position();
    d.h.drag("CasualD_4/#0", "Preview_btn", 0.4);
    d.h.frames(1);
    EXPECT_NE(d.worn("CasualD"), "dress (4)");
    EXPECT_EQ(icon->position(), rest);
    d.h.press("CasualD_4/#0");
    d.h.move("Bound", 0.3);
    EXPECT_EQ(d.worn("CasualD"), "dress (4)");
    EXPECT_FALSE(icon->get<UIImage>()->enabled);
    d.h.move("Preview_btn", 0.3);
    d.h.release();
    d.h.frames(1);
    EXPECT_EQ(d.worn("CasualD"), "dress (4)");
    EXPECT_TRUE(icon->get<UIImage>()->enabled);
    EXPECT_EQ(icon->position(), rest);
}

// The hand mirror of the makeup row follows the finger and glides back once let go.
TEST(MainDressup, TheHandMirrorGlidesBackToWhereItStood) {
    Dressup d;
    d.h.tap("Makeup_btn");
    d.h.wait(1);
    SceneObject* mirror = d.h.resolve("Hand_mirror");
    const Vec3 rest = mirror->position();
    d.h.press("Hand_mirror");
    d.h.move("Lips_paint", 0.3);
    EXPECT_GT(std::abs(mirror->position().x - rest.x), 50);
    d.h.release();
    d.h.wait(0.1);
    EXPECT_NE(mirror->position(), rest) << "it glides, it does not jump";
    d.h.wait(0.5);
    EXPECT_NEAR(mirror->position().x, rest.x, 0.01);
    EXPECT_NEAR(mirror->position().y, rest.y, 0.01);
}

// Every wardrobe item is one entry of its category's panel, whose icon is the item's own and
// wears the item's sprite on the category's layer.
TEST(MainDressup, EveryWardrobeItemHasItsEntryWearingItOnItsLayer) {
    Dressup d;
    Main_Dressup& s = d.scene();
    const std::vector<std::pair<const char*, const std::vector<ObjectRef>*>> lists = {
        {"CasualD", &s.CDress_panel}, {"JumpsuitD", &s.jumpsuit_panel}, {"MaxiD", &s.maxi_panel},
        {"FashionD", &s.FDress_panel}, {"ShoesD", &s.shoes_panel},     {"BagD", &s.Bags_panel},
        {"HairD", &s.Hairs_panel},     {"EyebrowD", &s.Eyebrow_panel}, {"EaringsD", &s.Earings_panel},
        {"LensD", &s.lens_panel},      {"NecklaceD", &s.Necklace_panel}};
    ASSERT_EQ(lists.size(), doll::wardrobe().size());
    for (const doll::Category& c : doll::wardrobe()) {
        const std::vector<ObjectRef>* list = nullptr;
        for (const auto& [layer, l] : lists)
            if (std::string(layer) == c.object) list = l;
        ASSERT_TRUE(list) << c.object;
        ASSERT_EQ(static_cast<int>(list->size()), c.count) << c.object;
        for (int n = 1; n <= c.count; ++n) {
            SceneObject* entry = ops::live((*list)[n - 1]);
            ASSERT_TRUE(entry) << c.object << " " << n;
            SceneObject* item = entry->child(0);
            const std::string name = doll::itemName(c, n);
            EXPECT_EQ(d.h.spriteOf(*item), name) << entry->name;
            EXPECT_EQ(d.h.engine().resources().sourceOf(doll::iconPath(c, name)), Resources::Source::Svg) << entry->name;
            const dressup::Category* category = dressup::category(entry->parent()->parent()->parent()->name);
            ASSERT_TRUE(category) << entry->name;
            EXPECT_STREQ(category->part, c.object) << entry->name;
        }
        // The first item is free, the second coin-locked at 300 or less, the third video-locked.
        auto* first = ops::live((*list)[0])->get<LockedItem>();
        auto* second = ops::live((*list)[1])->get<LockedItem>();
        auto* third = ops::live((*list)[2])->get<LockedItem>();
        EXPECT_TRUE(first->price == 0 && !first->video) << c.object;
        EXPECT_TRUE(second->price > 0 && second->price <= 300 && !second->video) << c.object;
        EXPECT_TRUE(third->video) << c.object;
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

int shining(Harness& h, const char* row) {
    int lit = 0;
    for (const char* star : {"Star1", "Star2", "Star3"})
        lit += h.resolve(std::string("Canvas/Stars/") + row + "/" + star + "/#0")->localScale.x > 0.5f;
    return lit;
}

// The contest as the scene plays it, for a seed the player wins and one she loses: her stars and
// the rival's are the rounds each took, two or more win the sash and "Winner", fewer a kind
// "Next time!". Pressing the preview again while it runs starts no second contest.
TEST(MainDressupContest, TheSceneCrownsTheWinnerOfTwoRoundsAndRunsOneContestAtATime) {
    struct Case {
        unsigned seed;
        bool won;
    };
    for (const Case& c : {Case{3, true}, Case{1, false}}) {
        Dressup d;
        d.h.tap("CasualDress_panel ");
        d.h.tap("Hairs_panel");
        d.h.wait(1.6);
        d.h.engine().random().reseed(c.seed);
        ASSERT_TRUE(d.h.tap("Preview_btn"));
        d.h.wait(1);
        d.scene().Preview_btn();
        d.h.wait(20);
        d.scene().Preview_btn();
        d.h.wait(25);
        Main_Dressup& s = d.scene();
        EXPECT_EQ(s.Count1 + s.count2, 3) << "seed " << c.seed;
        EXPECT_EQ(s.Count1 >= 2, c.won) << "seed " << c.seed;
        EXPECT_EQ(shining(d.h, "Player_stars"), s.Count1) << "seed " << c.seed;
        EXPECT_EQ(shining(d.h, "Rival_stars"), s.count2) << "seed " << c.seed;
        EXPECT_EQ(d.h.visible(*d.h.resolve("Winner")), c.won) << "seed " << c.seed;
        EXPECT_EQ(d.h.visible(*d.h.resolve("Loser")), !c.won) << "seed " << c.seed;
        EXPECT_EQ(d.h.resolve("Sash")->parent() == d.h.resolve("Character"), c.won) << "seed " << c.seed;
        EXPECT_TRUE(d.h.visible(*d.h.resolve("Next_btn"))) << "seed " << c.seed;
    }
}

}  // namespace
}  // namespace velmora
