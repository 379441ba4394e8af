#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/gym/gym_dressup.h"
#include "character/gym_outfit.h"
#include "harness/harness.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "progress/locked_item.h"

namespace velmora {
namespace {

constexpr const char* kWorn[] = {"GFDress", "GShirt", "GTop", "GShorts"};

// The gym opened from its story card's end, past its intro (loaded at 0.5 s, done at 1.5 s).
void openGym(Harness& h) {
    h.openScene(7);
    h.wait(1.6);
}

GymDressup& gym(Harness& h) { return *h.engine().all<GymDressup>().at(0); }

std::string entryPath(const std::string& panel, const std::string& entry) { return "Canvas/Obj1/" + panel + "/" + entry + "/Item"; }

void openPanel(Harness& h, const std::string& panel) {
    ASSERT_TRUE(h.tap("Canvas/Obj1/Categories/" + panel));
    h.wait(0.6);
}

void wear(Harness& h, const std::string& panel, const std::string& entry) {
    openPanel(h, panel);
    ASSERT_TRUE(h.tap(entryPath(panel, entry)));
    h.wait(0.2);
}

std::set<std::string> wornNow(Harness& h) {
    std::set<std::string> on;
    for (const char* layer : kWorn)
        if (h.visible(*h.resolve(layer))) on.insert(layer);
    return on;
}

// A girl chosen in the profile is drawn from the gym's art folders; a run that reaches the gym
// with no girl chosen (or an empty name) keeps the scene's own girl and asks for no art by a
// name that ends in its folder.
TEST(GymDressup, LoadsTheGirlsArtOnlyWhenAGirlIsChosen) {
    struct Case {
        const char* record;  // null: never written
        const char* shows;
    };
    for (const Case& c : {Case{nullptr, "Aurora"}, Case{"", "Aurora"}, Case{"Cleo", "Cleo"}, Case{"Bella", "Bella"}}) {
        Harness h;
        if (c.record) h.setRecord("Charcter_Name", c.record);
        openGym(h);
        for (const char* part : {"Body", "HAIR", "CloseEye", "Arm1", "Arm2"})
            EXPECT_EQ(h.spriteOf(*h.resolve(part)), c.shows) << part << " for " << (c.record ? c.record : "no girl");
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// What each category's button leaves on her, from her first outfit (a top over shorts) or after
// the steps before it: a shirt and a top replace each other over her shorts, a full dress takes
// off shirt, top and shorts, and shorts without a top or shirt bring the top back.
TEST(GymDressup, EachGarmentTakesOffWhatItReplaces) {
    struct Step {
        const char* panel;
        const char* entry;
    };
    struct Case {
        std::vector<Step> steps;
        std::set<std::string> worn;
    };
    const std::vector<Case> cases = {
        {{}, {"GTop", "GShorts"}},
        {{{"Shirt_panel", "GymShirt_1"}}, {"GShirt", "GShorts"}},
        {{{"Shirt_panel", "GymShirt_1"}, {"Top_panel", "GymTop_4"}}, {"GTop", "GShorts"}},
        {{{"FDress_panel", "GymDress_1"}}, {"GFDress"}},
        {{{"FDress_panel", "GymDress_1"}, {"Top_panel", "GymTop_1"}}, {"GTop", "GShorts"}},
        {{{"FDress_panel", "GymDress_1"}, {"Shorts_panel", "GymShorts_1"}}, {"GTop", "GShorts"}},
        {{{"Shirt_panel", "GymShirt_1"}, {"Shorts_panel", "GymShorts_4"}}, {"GShirt", "GShorts"}},
        {{{"Shoes_panel", "GymShoes_4"}}, {"GTop", "GShorts"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Harness h;
        openGym(h);
        for (const Step& s : cases[i].steps) wear(h, s.panel, s.entry);
        EXPECT_EQ(wornNow(h), cases[i].worn) << "case " << i;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// The pressed icon's garment is what she wears, on its own layer.
TEST(GymDressup, WearsThePressedItemInPlace) {
    Harness h;
    openGym(h);
    wear(h, "Shorts_panel", "GymShorts_4");
    EXPECT_EQ(h.spriteOf(*h.resolve("GShorts")), "sr (4)");
    wear(h, "Shoes_panel", "GymShoes_1");
    EXPECT_EQ(h.spriteOf(*h.resolve("GShoes")), "sn (1)");
    EXPECT_TRUE(h.playing(*h.resolve("DressUp Particle")));
}

// Openings are counted, not panels: the third opening of one panel brings Next in, the second
// does not.
TEST(GymDressup, TheThirdOpeningOfAnyPanelBringsNextIn) {
    for (int openings : {2, 3}) {
        Harness h;
        openGym(h);
        for (int i = 0; i < openings; ++i) openPanel(h, "Top_panel");
        h.wait(0.5);
        const Vec3 next = h.resolve("Next_btn")->position(), rest = h.resolve("Finish_ref")->position();
        EXPECT_EQ(gym(h).count, openings);
        EXPECT_EQ(gym(h).MainHelper, openings == 3);
        EXPECT_EQ(next.x == rest.x && next.y == rest.y, openings == 3) << openings << " openings";
    }
}

// A category whose panel the controller's list lacks opens nothing and counts nothing; the
// unlock check opens what the store holds in each list, however many entries each list holds.
TEST(GymDressup, ListsShorterThanTheSceneAreGuarded) {
    Harness h;
    h.setPref("GymShoes_2_buy", 1);
    h.setPref("GymTop_3", 1);
    h.setPref("GymShirt_2_buy", 1);
    h.openScene(7);
    h.frames(2);
    GymDressup& g = gym(h);
    g.Panel_Array.resize(2);  // the dresses and the shirts
    g.Shoes_panel.resize(2);
    g.Top_panel.resize(3);
    g.Shirt_panel.clear();
    for (auto* list : {&g.Panel_Array, &g.Shoes_panel, &g.Top_panel, &g.Shirt_panel}) list->shrink_to_fit();  // a read past the end is caught
    h.wait(1.6);
    auto open = [&](const std::string& panel, const std::string& entry) {
        return locked::isOpen(h.engine(), *h.resolve("Canvas/Obj1/" + panel + "/" + entry));
    };
    EXPECT_TRUE(open("Shoes_panel", "GymShoes_2"));
    EXPECT_TRUE(open("Top_panel", "GymTop_3"));
    EXPECT_FALSE(h.resolve("Canvas/Obj1/Top_panel/GymTop_3/Lock")->activeSelf());
    ASSERT_TRUE(h.tap("Canvas/Obj1/Categories/Shoes_panel"));
    h.wait(0.6);
    EXPECT_EQ(g.count, 0);
    EXPECT_FALSE(h.visible(*h.resolve("Canvas/Obj1/Shoes_panel")));
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// Each exercise ends with the last frame of its 2 s animation and cannot be started again, and
// the last Next and the celebration come in only once both have ended, in either order.
TEST(GymDressup, ExercisesEndWithTheirAnimationsAndNextWaitsForBoth) {
    for (bool dumbbellsFirst : {true, false}) {
        Harness h;
        openGym(h);
        for (int i = 0; i < 3; ++i) openPanel(h, "Top_panel");
        h.wait(0.5);
        ASSERT_TRUE(h.tap("Next_btn"));
        h.frames(1);
        const char* order[] = {dumbbellsFirst ? "Dambles" : "Roap_btn", dumbbellsFirst ? "Roap_btn" : "Dambles"};
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(h.tap(order[i]));
            bool& done = std::string(order[i]) == "Dambles" ? gym(h).anim_helper : gym(h).anim_helper1;
            h.wait(1.9);
            EXPECT_FALSE(done) << order[i] << " ended before its animation";
            EXPECT_FALSE(h.resolve("Next_btn1")->activeSelf());
            h.wait(0.2);
            EXPECT_TRUE(done) << order[i] << " did not end with its animation";
            EXPECT_FALSE(h.resolve(order[i])->get<Button>()->interactable) << order[i] << " can start again over its end";
        }
        h.frames(1);
        EXPECT_TRUE(h.visible(*h.resolve("Next_btn1")));
        EXPECT_TRUE(h.visible(*h.resolve("Workout_card"))) << "the finished workout is celebrated";
        const Vec3 body = h.resolve("Body")->localPosition;
        EXPECT_FLOAT_EQ(body.x, -1.48f);
        EXPECT_FLOAT_EQ(body.y, 7.19f);
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// Every entry of every panel is its garment's icon, and every item the panels offer is drawn for
// the doll and as an icon; each panel's first entry is free, its second coin-locked at 300 or
// less, its third video-locked.
TEST(GymDressup, EveryPanelOffersItsGarmentsFreeCoinLockedAndVideoLocked) {
    Harness h;
    openGym(h);
    Resources& art = h.engine().resources();
    const GymDressup& g = gym(h);
    const std::vector<ObjectRef>* lists[] = {&g.FDress_panel, &g.Shirt_panel, &g.Top_panel, &g.Shorts_panel, &g.Shoes_panel};
    ASSERT_EQ(doll::gymWardrobe().size(), std::size(lists));
    for (std::size_t c = 0; c < std::size(lists); ++c) {
        const doll::Category& category = doll::gymWardrobe()[c];
        const auto& list = *lists[c];
        ASSERT_EQ(list.size(), static_cast<std::size_t>(category.count)) << category.panel;
        for (int n = 1; n <= category.count; ++n) {
            const std::string item = doll::itemName(category, n);
            for (const std::string& path : {doll::wornPath(category, item), doll::iconPath(category, item)})
                EXPECT_EQ(art.sourceOf(path), Resources::Source::Svg) << path;
            SceneObject* entry = list[n - 1].lock().get();
            ASSERT_TRUE(entry);
            EXPECT_EQ(h.spriteOf(*entry->child(0)), item) << entry->name;
        }
        const auto lock = [&](int i) { return list[i].lock()->get<LockedItem>(); };
        EXPECT_TRUE(lock(0)->price == 0 && !lock(0)->video) << category.panel;
        EXPECT_TRUE(lock(1)->price > 0 && lock(1)->price <= 300 && !lock(1)->video) << category.panel;
        EXPECT_TRUE(lock(2)->video) << category.panel;
    }
}

}  // namespace
}  // namespace velmora
