// The hair salon's buttons act only when they are what they say they are: a hairstyle button whose
// picture is another sprite than its Hair puts nothing on, a panel button whose name is not its
// PanelOpen text switches nothing. Driven through the scene, as a player presses.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/art/resources.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

constexpr const char* kWorn = "Seat/Character/HairD";

TEST(HairSalon, AHairstyleGoesOnOnlyWhileItsButtonShowsIt) {
    struct Case {
        const char* button;
        const char* picture;  // the button's picture changed to this first; null keeps its own
        bool wears;
    };
    const Case cases[] = {
        {"h (3)", nullptr, true},
        {"braid (1)", nullptr, true},
        {"h (3)", "Velmora/HairD/h (4)", false},               // switched off by another style's picture
        {"braid (1)", "Velmora/HairSalon/Head", false},        // or by a picture that is no style at all
    };
    for (const Case& c : cases) {
        Harness h;
        h.setRecord("Charcter_Name", "Bella");
        h.openScene("HairSalon");
        if (c.picture) h.resolve(c.button)->get<UIImage>()->sprite = h.engine().resources().sprite(c.picture);
        ASSERT_TRUE(h.tap(c.button)) << c.button;
        h.frames(2);
        SceneObject& worn = *h.resolve(kWorn);
        EXPECT_EQ(h.visible(worn), c.wears) << c.button;
        EXPECT_EQ(h.visible(*h.resolve("Seat/Character/Hair")), !c.wears) << c.button;
        EXPECT_EQ(h.visible(*h.resolve("Seat/Character/Hair1")), !c.wears) << c.button;
        if (c.wears) { EXPECT_EQ(h.spriteOf(worn), c.button); }
        EXPECT_EQ(h.resolve("Done_btn")->activeSelf(), c.wears) << c.button;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

TEST(HairSalon, APanelSwitchesOnlyFromAButtonThatBearsItsPanelOpenText) {
    struct Case {
        const char* tab;
        const char* renamed;  // the tab's name changed to this first; null keeps it
        bool switches;
    };
    const Case cases[] = {
        {"Short hair", nullptr, true},
        {"Short hair", "Short hair ", false},  // a trailing blank is another name
        {"Short hair", "Short_btn", false},
    };
    for (const Case& c : cases) {
        Harness h;
        h.openScene("HairSalon");
        SceneObject* tab = h.resolve(c.tab);
        if (c.renamed) tab->name = c.renamed;
        ASSERT_TRUE(h.tap(c.renamed ? c.renamed : c.tab)) << c.tab;
        h.frames(2);
        EXPECT_EQ(h.visible(*h.resolve("Short_panel")), c.switches) << (c.renamed ? c.renamed : c.tab);
        EXPECT_EQ(h.visible(*h.resolve("Long_panel")), !c.switches) << (c.renamed ? c.renamed : c.tab);
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// She is the chosen princess, in her own hair until a style goes on.
TEST(HairSalon, SheIsTheChosenGirl) {
    for (const char* girl : {"Aurora", "Bella", "Cleo"}) {
        Harness h;
        h.setRecord("Charcter_Name", girl);
        h.openScene("HairSalon");
        EXPECT_EQ(h.spriteOf(*h.resolve("Seat/Character")), girl);
        EXPECT_EQ(h.spriteOf(*h.resolve("Seat/Character/Hair")), girl);
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

}  // namespace
}  // namespace velmora
