#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

// A scene with the store card and the bars above it, as every scene with bars has them.
struct StoreScene {
    Harness h;
    StoreScene() {
        h.openScene(1);  // any scene to build the fixture in
        SceneObject* canvas = h.engine().create("Canvas");
        canvas->ui = true;
        canvas->add<Canvas>();
        h.engine().loadPiece("common/store_card.json", *canvas);
        h.engine().loadPiece("common/coin_bar.json", *canvas);
        h.frames(1);
    }
    SceneObject& at(const std::string& name) { return *h.resolve(name); }
    int cardsShown(const std::string& panel) {
        int n = 0;
        for (auto& card : at(panel).children()) n += card->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST(Store, APanelWithoutCardsPopsAndEnds) {
    StoreScene s;
    for (auto& card : s.at("Gems_popup").children()) card->destroy();
    s.h.frames(1);
    const std::size_t routines = s.h.engine().routines().running();
    s.h.tap("MainGemBar");
    EXPECT_TRUE(s.at("Gems_popup").activeInHierarchy());
    EXPECT_LT(s.at("Gems_popup").localScale.x, 0.9f);  // popping: it starts half a scale smaller
    s.h.wait(0.7);
    EXPECT_NEAR(s.at("Gems_popup").localScale.x, 0.9f, 1e-4);
    EXPECT_EQ(s.h.engine().routines().running(), routines);
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

TEST(Store, CoinsBarWhileTheCoinPanelIsOpenHidesItsCardsAndBringsThemBack) {
    StoreScene s;
    s.h.tap("MainCoinBar");
    s.h.wait(1.5);
    ASSERT_EQ(s.cardsShown("Coins_popup"), 4);
    s.h.tap("MainCoinBar");
    EXPECT_EQ(s.cardsShown("Coins_popup"), 0);
    // One card every 0.15 s after the panel's own 0.1 s.
    for (int shown = 1; shown <= 4; ++shown) {
        s.h.wait(shown == 1 ? 0.25 : 0.15);
        EXPECT_EQ(s.cardsShown("Coins_popup"), shown);
    }
    s.h.wait(0.7);
    for (auto& card : s.at("Coins_popup").children()) EXPECT_NEAR(card->localScale.x, 0.9f, 1e-4) << card->name;
    EXPECT_TRUE(s.at("Store_popup").activeSelf());
    EXPECT_FALSE(s.at("Gems_popup").activeSelf());
    EXPECT_FALSE(s.at("Special_popup").activeSelf());
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// Each tab shows its own panel and hides the others; the special panel settles smaller and
// brings its cards in 0.4 s apart.
TEST(Store, TabsSwitchPanelsAndCloseHidesTheCard) {
    struct Case {
        const char* tab;
        const char* panel;
        float settle;
        bool frame;  // the coin and gem frame shows
    };
    for (const Case c : {Case{"Special_tab", "Special_popup", 0.7f, false}, Case{"Gems_tab", "Gems_popup", 0.9f, true},
                         Case{"Coins_tab", "Coins_popup", 0.9f, true}}) {
        StoreScene s;
        s.h.tap("MainCoinBar");
        s.h.wait(1.5);
        s.h.tap(c.tab);
        s.h.wait(3);
        for (const char* panel : {"Coins_popup", "Gems_popup", "Special_popup"})
            EXPECT_EQ(s.at(panel).activeSelf(), std::string(panel) == c.panel) << c.tab << " " << panel;
        EXPECT_EQ(s.at("storepanel").activeSelf(), c.frame) << c.tab;
        EXPECT_EQ(s.cardsShown(c.panel), static_cast<int>(s.at(c.panel).childCount())) << c.tab;
        EXPECT_NEAR(s.at(c.panel).localScale.x, c.settle, 1e-4) << c.tab;
        s.h.tap("Store_close_btn");
        EXPECT_FALSE(s.at("Store_popup").activeSelf()) << c.tab;
        EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
    }
}

// Whichever way a panel comes up, its tab is the one filled in the accent colour.
TEST(Store, ThePanelOnShowHasItsTabSelected) {
    struct Step {
        const char* press;
        const char* tab;
    };
    StoreScene s;
    for (const Step step : {Step{"MainGemBar", "Gems_tab"}, Step{"Special_tab", "Special_tab"},
                            Step{"Coins_tab", "Coins_tab"}, Step{"Gems_tab", "Gems_tab"}, Step{"MainCoinBar", "Coins_tab"}}) {
        ASSERT_TRUE(s.h.tap(step.press)) << step.press;
        s.h.wait(0.3);
        for (const char* tab : {"Coins_tab", "Gems_tab", "Special_tab"}) {
            const bool selected = std::string(tab) == step.tab;
            EXPECT_EQ(s.at(tab).get<UIImage>()->color.g() < 0.5f, selected) << step.press << ": " << tab;
        }
    }
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

}  // namespace
}  // namespace velmora
