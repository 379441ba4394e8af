#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/dressup/dressup_script.h"
#include "activities/dressup/trendy_outfit.h"
#include "harness/harness.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"

namespace velmora {
namespace {

const char* const kFields[] = {"frock", "maxi", "jumsuit", "upper", "shirt", "pant", "shorts", "shoes", "crown"};
const char* const kKeys[] = {"Dress1", "Dress2", "Dress4", "Dress5", "Dress6", "Dress7", "Dress8"};

// What wearing one garment leaves in the run record and in the store texts the contest reads:
// its own field and key hold the item, the garments it excludes are cleared in both, and every
// other choice stays.
TEST(TrendyOutfit, WearingOneGarmentClearsWhatItExcludesInTheRecordAndTheStore) {
    struct Case {
        const char* garment;
        const char* key;  // "" : the contest does not read it from the store
        std::vector<const char*> cleared, clearedKeys;
    };
    const Case cases[] = {
        {"frock", "Dress1", {"maxi", "jumsuit", "upper", "shirt"}, {"Dress2", "Dress4", "Dress5"}},
        {"maxi", "Dress2", {"frock", "jumsuit", "upper", "shirt"}, {"Dress1", "Dress4", "Dress5"}},
        {"jumsuit", "Dress4", {"frock", "maxi", "upper", "shirt"}, {"Dress1", "Dress2", "Dress5"}},
        {"upper", "Dress5", {"frock", "maxi", "jumsuit", "shirt"}, {"Dress1", "Dress2", "Dress4"}},
        {"shirt", "", {"frock", "maxi", "jumsuit", "upper"}, {"Dress1", "Dress2", "Dress4", "Dress5"}},
        {"pant", "Dress6", {"shorts"}, {"Dress8"}},
        {"shorts", "Dress8", {"pant"}, {"Dress6"}},
        {"shoes", "Dress7", {}, {}},
    };
    for (const Case& c : cases) {
        Harness h;
        GameManager& record = GameManager::Instance();
        for (const char* f : kFields) *record.field(f) = "old";
        for (const char* k : kKeys) h.setPref(k, std::string("old"));
        const trendy::Garment* g = trendy::garment(c.garment);
        ASSERT_NE(g, nullptr) << c.garment;
        trendy::wear(h.engine(), *g, "3");
        auto listed = [](const std::vector<const char*>& list, const std::string& name) {
            for (const char* n : list)
                if (name == n) return true;
            return false;
        };
        for (const char* f : kFields) {
            const std::string want = f == std::string(c.garment) ? "3" : listed(c.cleared, f) ? "" : "old";
            EXPECT_EQ(record.field(f)->value_or(""), want) << c.garment << " then " << f;
        }
        for (const char* k : kKeys) {
            const std::string want = k == std::string(c.key) ? "3" : listed(c.clearedKeys, k) ? "" : "old";
            EXPECT_EQ(h.engine().prefs().getText(k), want) << c.garment << " then " << k;
        }
    }
}

// The contest keeps crowns "2" and "3" only, as the record has always kept them.
TEST(TrendyOutfit, OnlyCrownsTwoAndThreeAreKept) {
    Harness h;
    const trendy::Garment* crown = trendy::garment("crown");
    ASSERT_NE(crown, nullptr);
    trendy::wear(h.engine(), *crown, "5");
    EXPECT_FALSE(GameManager::Instance().crown);
    trendy::wear(h.engine(), *crown, "2");
    EXPECT_EQ(GameManager::Instance().crown, "2");
}

Dressup_script* openTrendy(Harness& h, const std::string& mode) {
    h.setRecord("Scene_name", mode);
    h.setRecord("Charcter_Name", "Cleo");
    h.openScene("TrendyDressup");
    h.wait(1.2);
    h.tap("Close_btn");
    h.wait(4);
    auto all = h.engine().all<Dressup_script>();
    return all.size() == 1 ? all.front() : nullptr;
}

float fillOf(Harness& h, const char* image) { return h.resolve(image)->get<UIImage>()->fillAmount(); }

// A premium frock counts as hers when she bought it or when a video unlocked it: opening another
// rack keeps it on. One not yet hers comes off, the record keeping its name.
TEST(TrendyDressup, APremiumItemStaysOnWhenBoughtOrUnlockedByVideo) {
    struct Case {
        const char* key;  // what the store holds for the frock's entry ("" : nothing)
        bool staysOn;
    };
    for (const Case c : {Case{"TrendyFrock7_buy", true}, Case{"TrendyFrock7", true}, Case{"", false}}) {
        Harness h;
        if (*c.key) h.setPref(c.key, 1);
        Dressup_script* script = openTrendy(h, "dressup");
        ASSERT_NE(script, nullptr);
        h.tap("FrockPanel_btn");
        // The player would find it locked; the run may carry it in from before.
        script->Frock_panel_work(h.resolve("TrendyFrock7/Item"));
        h.wait(1.2);
        ASSERT_EQ(GameManager::Instance().frock, "7");
        EXPECT_FLOAT_EQ(fillOf(h, "dress1"), 1);
        h.tap("ShoesPanel_btn");
        EXPECT_FLOAT_EQ(fillOf(h, "dress1"), c.staysOn ? 1.f : 0.f) << c.key;
        EXPECT_EQ(h.visible(*h.resolve("frock")), !c.staysOn) << c.key;
        EXPECT_EQ(GameManager::Instance().frock, "7");
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// Fresh into the scene with a premium look left in the record from an earlier visit: opening a
// rack takes nothing off, and the done button still finishes.
TEST(TrendyDressup, NothingPressedYetNeitherFailsNorTakesOff) {
    Harness h;
    GameManager::Instance().frock = "8";
    openTrendy(h, "dressup");
    h.tap("FrockPanel_btn");
    EXPECT_TRUE(h.visible(*h.resolve("frock")));
    h.tap("Next_btn");
    h.wait(4.2);
    EXPECT_TRUE(h.resolve("Reward_popup")->activeSelf());
    const int gems = std::stoi(h.textOf(*h.resolve("Reward_popup/Card/Amount")));
    EXPECT_GE(gems, 15);
    EXPECT_LE(gems, 30);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// In the contest both the makeup button and the done button hand her over to the makeup with
// its painting steps on, paying nothing and keeping the contest's routing name.
TEST(TrendyDressup, InTheContestBothButtonsLeaveForTheMakeup) {
    for (const char* button : {"Preview_btn", "Next_btn"}) {
        Harness h;
        openTrendy(h, "Vs");
        EXPECT_TRUE(h.visible(*h.resolve("Preview_btn")));
        h.tap("FrockPanel_btn");
        h.tap("TrendyFrock1/Item");
        h.wait(1.2);
        h.tap(button);
        h.frames(2);
        EXPECT_EQ(h.engine().sceneName(), "Makeupscene") << button;
        EXPECT_EQ(GameManager::Instance().Makeup_scene, "Makeup") << button;
        EXPECT_EQ(GameManager::Instance().Scene_name, "Vs") << button;
        EXPECT_EQ(h.engine().prefs().getInt("Gems"), 0) << button;
        EXPECT_EQ(h.engine().prefs().getInt("Dressup_scene"), 0) << button;
        EXPECT_EQ(h.engine().prefs().getText("Dress1"), "1") << button;
    }
}

// A rack with fewer scroll views than racks opens, and says which one it lacks, instead of
// reading past the list.
TEST(TrendyDressup, ARackWithoutItsScrollViewStillOpens) {
    Harness h;
    Dressup_script* script = openTrendy(h, "dressup");
    ASSERT_NE(script, nullptr);
    script->dress_scroll.resize(2);
    h.tap("CrownPanel_btn");
    EXPECT_TRUE(h.visible(*h.resolve("CrownPanel")));
    ASSERT_FALSE(h.failures().empty());
    EXPECT_NE(h.failures().front().find("no scroll view"), std::string::npos) << h.failures().front();
}

}  // namespace
}  // namespace velmora
