#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "activities/spa/facespa_script.h"
#include "harness/harness.h"
#include "painting/earse_controller.h"
#include "painting/paint_complete_checker.h"
#include "platform/art/resources.h"
#include "platform/motion/animator.h"
#include "platform/scene/components.h"
#include "platform/scene/screen_box.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/drag.h"
#include "slow_rub.h"

namespace velmora {
namespace {

Facespa_script& spa(Harness& h) { return *h.engine().all<Facespa_script>().at(0); }

// The face spa with its intro over: the soap is on offer and the rubbing steps count.
void openFaceSpa(Harness& h) {
    h.setRecord("Charcter_Name", "Aurora");
    h.openScene("Facespascene");
    h.wait(2);
}

// The player's way to each rubbing step: the steps before it played out, its tool chosen and come
// beside her face.
void choose(Harness& h, const std::string& button) {
    h.tap(button + "/#0");
    h.wait(0.6);
}
// The cucumber slices and the blackhead remover under the clock, each ended at its hint hand.
void timedPair(Harness& h) {
    h.tap("COCumber/#0");
    h.wait(10.1);
    h.tap("Hand1");
    h.wait(1.6);
    h.tap("Blackhead/#0");
    h.wait(11);
    h.tap("Hand2");
    h.wait(1.2);
}
void toSoap(Harness& h) { choose(h, "Soap_obj"); }
void toTowel(Harness& h) {
    toSoap(h);
    h.rub("Soap", "dirt", 4);
    h.wait(0.6);
    choose(h, "Towel_obj");
}
void toMask(Harness& h) {
    toTowel(h);
    h.rub("Towel", "dirt", 4);
    h.wait(0.6);
    timedPair(h);
    choose(h, "Facemask");
}
void toSecondTowel(Harness& h) {
    toMask(h);
    h.rub("Mask", "pimples", 4);
    h.wait(0.6);
    choose(h, "Towel1");
}

// The four rubbing steps: how a player gets to each, the tool in hand, the mark it goes over,
// the layer whose coverage counts and the step's flag.
struct RubbingStep {
    const char* name;
    void (*reach)(Harness&);
    const char* tool;
    const char* mark;
    const char* layer;
    bool Facespa_script::*done;
};
const RubbingStep kRubbingSteps[] = {
    {"soap", toSoap, "Soap", "dirt", "paintcanvas1", &Facespa_script::Soap_helper},
    {"towel", toTowel, "Towel", "dirt", "paint", &Facespa_script::Towel_helper},
    {"mask", toMask, "Mask", "pimples", "paintcanvas2", &Facespa_script::facemask_helper},
    {"second towel", toSecondTowel, "Towel", "pimples", "paint1", &Facespa_script::Towel1_helper},
};

bool blinking(Harness& h) { return h.resolve("CloseEye")->get<Animator>()->enabled; }
float lids(Harness& h) { return h.resolve("CloseEye")->get<SpriteRenderer>()->color.a(); }
float coverage(Harness& h, const char* layer) { return h.resolve(layer)->get<PaintCompleteChecker>()->Progress(); }

TEST(FaceSpa, AButtonThatDoesNotShowItsToolsPictureOnlyClearsTheHighlights) {
    for (const bool ownPicture : {true, false}) {
        Harness h;
        openFaceSpa(h);
        SceneObject* soap = h.resolve("Tools/Soap");
        const Vec3 parked = soap->localPosition;
        if (!ownPicture)
            h.resolve("Soap_obj/#0")->get<UIImage>()->sprite = h.engine().resources().sprite("Spa/Face/Towel");
        ASSERT_TRUE(h.resolve("Soap_obj")->get<UIImage>()->enabled) << "the soap is lit as the next tool";
        ASSERT_TRUE(h.tap("Soap_obj/#0"));
        h.wait(0.6);
        if (!ownPicture) {
            for (const auto& tool : h.resolve("Container")->children())
                EXPECT_FALSE(tool->get<UIImage>()->enabled) << tool->name;
        }
        EXPECT_EQ(h.resolve("Soap_obj")->get<UIImage>()->enabled, ownPicture) << "the chosen tool keeps its glow";
        EXPECT_EQ(h.engine().prefs().getInt("Tool"), ownPicture ? 1 : 0);
        EXPECT_EQ(soap->localPosition != parked, ownPicture) << "the soap comes beside her face";
        EXPECT_EQ(soap->get<Drag>() != nullptr, ownPicture);
        EXPECT_EQ(h.resolve("Slider")->localScale.x, ownPicture ? 1.f : 0.f);
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// What finishes when the soap is rubbed over the dirt while "Tool" names a step: the step it names,
// and only that one; a soap that comes in while "Tool" still holds another visit's step finishes
// nothing until it is chosen.
TEST(FaceSpa, CoverageFinishesTheStepThatToolNames) {
    struct Case {
        int tool;
        bool soap, towel, mask;
    };
    for (const Case c : {Case{1, true, false, false}, Case{2, false, true, false}, Case{3, false, false, true},
                         Case{0, false, false, false}, Case{7, false, false, false}}) {
        Harness h;
        h.setPref("Tool", 4);  // left by an earlier visit
        openFaceSpa(h);
        EXPECT_EQ(h.engine().prefs().getInt("Tool"), 0) << "a visit starts with no tool in hand";
        ASSERT_TRUE(h.tap("Soap_obj/#0"));
        h.wait(0.6);
        h.setPref("Tool", c.tool);
        // A short stroke covers some of the lather, short of the threshold: nothing finishes yet.
        ASSERT_TRUE(h.press("Soap"));
        ASSERT_TRUE(h.move("blackheads", 0.3));
        h.release();
        EXPECT_GT(coverage(h, "paintcanvas1"), 0.f);
        EXPECT_LT(coverage(h, "paintcanvas1"), 0.55f);
        EXPECT_FALSE(spa(h).Soap_helper || spa(h).Towel_helper || spa(h).facemask_helper) << "Tool " << c.tool;
        ASSERT_TRUE(h.rub("Soap", "dirt", 4));
        EXPECT_EQ(spa(h).Soap_helper, c.soap) << "Tool " << c.tool;
        EXPECT_EQ(spa(h).Towel_helper, c.towel) << "Tool " << c.tool;
        EXPECT_EQ(spa(h).facemask_helper, c.mask) << "Tool " << c.tool;
        EXPECT_EQ(h.resolve("paintcanvas1")->activeSelf(), !c.soap) << "the soap's end puts its layers away";
        EXPECT_EQ(h.resolve("dirt")->activeSelf(), !c.towel) << "the towel's end takes the dirt";
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// Both soap layers reach the threshold; the soap's end runs once, so a late second report cannot
// put away the towel that the player has picked up meanwhile.
TEST(FaceSpa, EachRubbingStepEndsOnce) {
    Harness h;
    openFaceSpa(h);
    ASSERT_TRUE(h.tap("Soap_obj/#0"));
    h.wait(0.6);
    ASSERT_TRUE(h.rub("Soap", "dirt", 4));
    ASSERT_TRUE(spa(h).Soap_helper);
    EXPECT_FALSE(spa(h).facemask_helper) << "the soap finishes the soap step only";
    EXPECT_TRUE(h.resolve("Tools/Soap")->get<BoxCollider>() == nullptr) << "the used soap takes no presses";
    ASSERT_TRUE(h.tap("Towel_obj/#0"));
    h.wait(0.6);
    SceneObject* towel = h.resolve("Tools/Towel");
    const Vec3 inView = towel->localPosition;
    spa(h).rubStepReached(1, *h.resolve("temp_paint1")->get<EarseController>());
    h.frames(1);
    EXPECT_EQ(towel->localPosition, inView);
    EXPECT_NE(towel->get<Drag>(), nullptr);
    EXPECT_TRUE(h.resolve("paint")->activeSelf()) << "the towel's layer stays out";
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// Pressing a rubbing tool: the generic "Tool" shuts her eyes; "Soap", "Towel" and "Mask" start
// their sounds. Letting go of any of them starts the blinking again, even when her eyes were shut.
TEST(FaceSpa, LettingGoOfAToolRestoresTheBlinking) {
    struct Case {
        const char* name;
        const char* tool;   // the scene's tool that takes the name
        const char* sound;  // null: none
        bool shutsEyes;
    };
    for (const Case c : {Case{"Tool", "Soap", nullptr, true}, Case{"Soap", "Soap", "soap_sound", false},
                         Case{"Towel", "Towel", "towel_sound", false}, Case{"Mask", "Mask", "Mask_sound", false}}) {
        Harness h;
        openFaceSpa(h);
        SceneObject* tool = h.resolve(std::string("Tools/") + c.tool);
        tool->name = c.name;
        tool->localPosition = {2.96f, -2.51f, 0};
        Drag::addTo(*tool);
        h.frames(1);
        ASSERT_TRUE(blinking(h));
        ASSERT_TRUE(h.press(std::string("Tools/") + c.name));
        EXPECT_EQ(!blinking(h), c.shutsEyes) << c.name;
        if (c.shutsEyes) {
            EXPECT_EQ(lids(h), 1.f) << "her eyes are closed while the tool is held";
        }
        if (c.sound) {
            EXPECT_TRUE(h.playing(*h.resolve(c.sound))) << c.name;
        }
        // Her eyes are shut by another step while the tool is held.
        h.resolve("CloseEye")->get<Animator>()->enabled = false;
        h.release();
        EXPECT_TRUE(blinking(h)) << c.name;
        if (c.sound) {
            EXPECT_FALSE(h.playing(*h.resolve(c.sound))) << c.name;
        }
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// The next button comes in once all eight steps are done, in whatever order their flags are set.
// A timed step dims the room behind her, so that her face, where the treatment works, stays bright
// and its change is seen; the slices come off with a tap on them once their time is up.
TEST(FaceSpa, TheCucumberTimeDimsTheRoomAndATapOnTheSlicesTakesThemOff) {
    Harness h;
    openFaceSpa(h);
    toTowel(h);
    h.rub("Towel", "dirt", 4);
    h.wait(0.6);
    ASSERT_TRUE(h.tap("COCumber/#0"));
    h.wait(3);
    SceneObject* dim = h.resolve("Dull_screen");
    EXPECT_TRUE(h.visible(*dim));
    const int dimOrder = dim->get<SpriteRenderer>()->order;
    for (const char* face : {"Character", "dark-circles", "cocumber"})
        EXPECT_LT(dimOrder, h.resolve(face)->get<SpriteRenderer>()->order) << face << " stays bright";

    const Vec3 on = h.resolve("cocumber")->localPosition;
    ASSERT_TRUE(h.tap("cocumber"));  // still under the clock: nothing happens
    h.wait(2);
    EXPECT_EQ(h.resolve("cocumber")->localPosition, on);
    EXPECT_FALSE(spa(h).cocumber_helper);

    h.wait(5.1);
    EXPECT_TRUE(h.resolve("Hand1")->activeSelf());
    ASSERT_TRUE(h.tap("cocumber"));
    h.wait(1.6);
    EXPECT_FALSE(h.resolve("Hand1")->activeSelf());
    EXPECT_FALSE(h.visible(*h.resolve("dark-circles")));
    EXPECT_NEAR(h.resolve("cocumber")->localPosition.y, -13.33f, 1e-3) << "the slices are off";
    EXPECT_TRUE(spa(h).cocumber_helper);
    EXPECT_TRUE(h.resolve("Blackhead/#0")->get<Button>()->interactable);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

TEST(FaceSpa, TheNextButtonComesOnlyAfterAllEightSteps) {
    using Flag = bool Facespa_script::*;
    const std::array<Flag, 8> flags{&Facespa_script::Soap_helper,      &Facespa_script::Towel_helper,
                                    &Facespa_script::cocumber_helper,  &Facespa_script::blackhead_helper,
                                    &Facespa_script::facemask_helper,  &Facespa_script::Towel1_helper,
                                    &Facespa_script::lipbalm_helper,   &Facespa_script::streamer_helper};
    std::vector<std::vector<int>> orders{{0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0}, {7, 0, 6, 1, 5, 2, 4, 3}};
    for (const auto& order : orders) {
        Harness h;
        openFaceSpa(h);
        SceneObject* next = h.resolve("Next_btn");
        const Vec3 away = next->position();
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            spa(h).*flags[static_cast<std::size_t>(order[i])] = true;
            h.wait(0.5);
        }
        h.wait(3);
        EXPECT_EQ(next->position(), away) << "seven steps done";
        EXPECT_FALSE(spa(h).Main_helper);
        spa(h).*flags[static_cast<std::size_t>(order.back())] = true;
        h.wait(1.4);
        EXPECT_EQ(next->position(), away) << "the finish waits for its sparkle";
        h.wait(0.7);
        EXPECT_EQ(next->position(), h.resolve("Finish-ref")->position());
        EXPECT_TRUE(spa(h).Main_helper);
        ASSERT_TRUE(h.tap("Next_btn"));
        EXPECT_EQ(h.record("Scene_name"), "Hspa");
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// The coverage bar shows while a rubbing step runs, where it covers nothing the player looks at:
// not the girl's face with its marks and her crown, the tools or the home button, nor the banner's strip
// at the bottom centre; and it is whole on screen.
TEST(FaceSpa, TheCoverageBarCoversNothingThePlayerLooksAt) {
    Harness h;
    openFaceSpa(h);
    h.tap("Soap_obj/#0");
    h.wait(0.6);
    SceneObject* bar = h.resolve("Canvas/Slider");
    ASSERT_EQ(bar->localScale.x, 1.f) << "the bar shows while the soap is in use";
    Engine& e = h.engine();
    const ScreenBox box = screenBoxOf(e, *bar);
    EXPECT_TRUE(wholeScreen().holds(box)) << "whole on screen";
    const ScreenBox banner{{(Camera::kWidth - 320) / 2, 0}, {(Camera::kWidth + 320) / 2, 50}};
    EXPECT_FALSE(box.overlaps(banner)) << "under the banner";
    // Her face is where the dirt lies, every mark on it; her crown stands above it, up to the top.
    const ScreenBox dirt = screenBoxOf(e, *h.resolve("dirt"));
    EXPECT_FALSE(box.overlaps({dirt.min, {dirt.max.x, Camera::kHeight}})) << "over her face or crown";
    for (const char* name : {"Tool_panel", "Home_btn"})
        EXPECT_FALSE(box.overlaps(screenBoxOf(e, *h.resolve(name)))) << "over " << name;
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// Each rubbing step by playing: a slow rub that covers a little less than 0.55 of its layer leaves
// the step open, and the frame that takes it past finishes it.
TEST(FaceSpa, EachRubbingStepEndsWhenItsLayerIsFiftyFivePercentCovered) {
    for (const RubbingStep& step : kRubbingSteps) {
        SCOPED_TRACE(step.name);
        Harness h;
        openFaceSpa(h);
        step.reach(h);
        ASSERT_FALSE(spa(h).*step.done);
        const SlowRub rub = rubSlowly(h, step.tool, step.mark, *h.resolve(step.layer)->get<PaintCompleteChecker>(),
                                      [&] { return spa(h).*step.done; });
        EXPECT_TRUE(rub.ended);
        EXPECT_LT(rub.mostOpen, 0.55f) << "open past its threshold";
        EXPECT_GT(rub.mostOpen, 0.53f) << "ended well short of its threshold";
        EXPECT_LT(rub.largestGain, 0.025f) << "the rub is too quick to tell";
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// Under a towel the mark fades with the layer it wipes: at coverage c its alpha is
// 1 - 0.85 * min(1, c / 0.55), on the dirt at the first towel and the pimples at the second.
TEST(FaceSpa, TheMarkUnderATowelFadesWithItsLayersCoverage) {
    for (const RubbingStep& step : {kRubbingSteps[1], kRubbingSteps[3]}) {
        SCOPED_TRACE(step.name);
        Harness h;
        openFaceSpa(h);
        step.reach(h);
        SceneObject* mark = h.resolve(step.mark);
        ASSERT_FLOAT_EQ(mark->get<SpriteRenderer>()->color.a(), 1) << "whole before the towel";
        for (const double wipe : {0.3, 0.5}) {
            ASSERT_TRUE(h.press(step.tool));
            ASSERT_TRUE(h.move(step.mark, wipe));
            h.release();
            const float covered = coverage(h, step.layer);
            ASSERT_GT(covered, 0.05f) << "the wipe covers some of the layer";
            ASSERT_LT(covered, 0.55f) << "and leaves the step open";
            EXPECT_NEAR(mark->get<SpriteRenderer>()->color.a(), 1 - 0.85f * covered / 0.55f, 1e-4) << "at " << covered;
        }
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// The towel wipes as wide as the soap lathers and the mask goes on: the same short stroke with
// each tool of a pair covers the same share of its layer.
TEST(FaceSpa, EachPairOfRubbingToolsCoversAlikeForTheSameStroke) {
    auto stroke = [](Harness& h, const RubbingStep& step) {
        h.press(step.tool);
        h.move("dark-circles", 0.3);
        h.move(step.mark, 0.3);
        h.release();
        return coverage(h, step.layer);
    };
    for (const auto& [first, second] : {std::pair{kRubbingSteps[0], kRubbingSteps[1]}, std::pair{kRubbingSteps[2], kRubbingSteps[3]}}) {
        Harness a, b;
        openFaceSpa(a);
        openFaceSpa(b);
        first.reach(a);
        second.reach(b);
        const float one = stroke(a, first), other = stroke(b, second);
        EXPECT_GT(one, 0.05f) << first.name;
        EXPECT_NEAR(other, one, 0.005f) << second.name << " against " << first.name;
        EXPECT_TRUE(a.failures().empty()) << a.failures().front();
        EXPECT_TRUE(b.failures().empty()) << b.failures().front();
    }
}

}  // namespace
}  // namespace velmora
