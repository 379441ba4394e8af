/*
 * Opens the city map on a prepared store and checks which cities can be entered and what a press
 * on them does. Preferences are set before scene 3 is opened, because the map settles the second
 * city's state from them as it loads. The second city opens through the story flags or through an
 * already stored "city2", and the tests come at it both ways. The rest covers the balances, the
 * hint on the first city and the lucky wheel's label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/guidance.h"

namespace velmora {
namespace {

// All eight flags are required together; the two art flags are kept out because either one of them
// will do.
const std::vector<std::string> kStory{"Dressup_scene", "Makeup_scene", "Hall_scene",    "Quiz_scene",
                                      "Footspa_scene", "Medical_scene", "cooking_scene", "Vs"};

// Reads the city's state from three signs, the button, the colour and the mark on its first child,
// and fails the test if they disagree. The expectations do not stop the run, so the caller still
// gets an answer, taken from the button.
bool city2Open(Harness& h) {
    SceneObject* city = h.resolve("City2");
    const bool pressable = city->get<Button>()->interactable;
    const bool coloured = !city->get<Grayscale>()->enabled;
    EXPECT_EQ(!city->findPath("Plate")->get<Grayscale>()->enabled, coloured) << "the name plate greys with its city";
    const bool marked = h.visible(*city->child(0));
    EXPECT_TRUE(pressable == coloured && coloured == marked) << "city 2 is half open";
    return pressable;
}

TEST(CityMap, OpensTheSecondCityOnlyWhenTheWholeStoryIsDone) {
    struct Case {
        std::string name;
        std::vector<std::string> flags;
        bool opens;
    };
    std::vector<Case> cases{
        {"nothing done", {}, false},
        {"story and nail art", kStory, true},
        {"story and foot art", kStory, true},
        {"story without either art", kStory, false},
        {"both arts alone", {"Nailart_scene", "Footart_scene"}, false},
    };
    // These indexes follow the order of the list above: a row inserted before them would give the
    // art flags to the wrong cases.
    cases[1].flags.push_back("Nailart_scene");
    cases[2].flags.push_back("Footart_scene");
    // Each one of the eight missing keeps it closed.
    for (const std::string& missing : kStory) {
        // Foot art is set in each of these, so the one missing story flag is all that can keep the
        // city closed. With eight flags this adds eight cases to the five above.
        Case c{"all but " + missing, {"Footart_scene"}, false};
        for (const std::string& f : kStory)
            if (f != missing) c.flags.push_back(f);
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        Harness h;
        for (const std::string& f : c.flags) h.setPref(f, 1);
        h.openScene(3);
        EXPECT_EQ(city2Open(h), c.opens) << c.name;
        // The outcome is also stored, which is what keeps the city open on a later visit without
        // counting the flags again.
        EXPECT_EQ(h.engine().prefs().getInt("city2"), c.opens ? 1 : 0) << c.name;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(CityMap, ShowsTheStoredBalances) {
    Harness h;
    h.setPref("Coins", 140);
    h.setPref("Gems", 7);
    h.openScene(3);
    EXPECT_EQ(h.textOf(*h.resolve("MainCoinBar/#0")), "140");
    EXPECT_EQ(h.textOf(*h.resolve("MainGemBar/#0")), "7");
}

// A city's picture and the name pill under it both take the press.
TEST(CityMap, CityButtonsRememberTheCityAndOpenTheProfile) {
    for (const auto& [city, pressed] : {std::pair{1, "City1"}, std::pair{2, "City2"}, std::pair{1, "City1/Plate"},
                                        std::pair{2, "City2/Plate"}}) {
        Harness h;
        // A stored 1 opens the second city with no story flag set, so all four presses find an
        // open city.
        h.setPref("city2", 1);
        h.openScene(3);
        ASSERT_TRUE(h.tap(pressed));
        h.frames(2);
        EXPECT_EQ(h.engine().sceneName(), "Characterselection");
        EXPECT_EQ(h.engine().prefs().getInt("city"), city);
    }
}

// A locked second city opens nothing; it shows a lock and, pressed, says what opens it.
TEST(CityMap, ALockedSecondCityDoesNothingButSayWhatOpensIt) {
    Harness h;
    h.openScene(3);
    EXPECT_TRUE(h.visible(*h.resolve("City2/Lock")));
    ASSERT_TRUE(h.tap("City2"));
    h.frames(2);
    EXPECT_EQ(h.engine().sceneIndex(), 3);
    // A fresh store reads 0, so this shows that the press remembered no city, neither 1 nor 2.
    EXPECT_EQ(h.engine().prefs().getInt("city"), 0);
    EXPECT_EQ(h.textOf(*h.resolve("City2 note")), "Finish the whole story first");
    EXPECT_TRUE(h.visible(*h.resolve("City2 note")));
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(CityMap, AnOpenSecondCityHasNoLock) {
    Harness h;
    h.setPref("city2", 1);
    h.openScene(3);
    // An open city has no Lock object at all, not a hidden one, so code looking it up must expect
    // null.
    EXPECT_EQ(h.resolve("City2")->findPath("Lock"), nullptr);
    EXPECT_FALSE(guide::isLit(*h.resolve("City1"))) << "with two cities open, neither is singled out";
}

// While the second city is locked, the first is the one thing that bounces.
TEST(CityMap, TheOneOpenCityIsLit) {
    Harness h;
    h.openScene(3);
    EXPECT_TRUE(guide::isLit(*h.resolve("City1")));
    EXPECT_FALSE(guide::isLit(*h.resolve("City2")));
}

// The words beside a round button press it, as the button itself does.
TEST(CityMap, TheLuckyWheelsLabelOpensTheWheel) {
    Harness h;
    h.openScene(3);
    // The press lands on the label, a child of the button, and has to reach the button from there.
    ASSERT_TRUE(h.tap("Wheel_btn/Label"));
    EXPECT_TRUE(h.resolve("Luckywheel")->activeSelf());
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

}  // namespace
}  // namespace velmora
