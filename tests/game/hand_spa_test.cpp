#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/spa/hand_spa_script1.h"
#include "harness/harness.h"
#include "painting/paint_complete_checker.h"
#include "platform/audio/sound.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"
#include "platform/scene/screen_box.h"
#include "shell/kit/drag.h"
#include "shell/kit/drawn_bounds.h"
#include "lit_tools.h"
#include "slow_rub.h"

namespace velmora {
namespace {

// The hand spa opened and its intro played, with helpers that take it to each step as a player would.
struct HandSpa {
    Harness h;
    HandSpa_script1* spa = nullptr;

    HandSpa() {
        h.openScene("HandSpa");
        h.wait(1.6);
        spa = h.engine().all<HandSpa_script1>().front();
    }
    void soap() {
        h.tap("Soap_btn");
        h.wait(0.6);
        h.rub("soap", "hand-cracks-copy", 6);
        h.wait(0.6);
    }
    void towel() {
        h.tap("Towel_btn");
        h.wait(0.6);
        h.rub("towel", "hand-cracks-copy", 6);
        h.wait(0.6);
    }
    void cream() {
        h.tap("Cream_btn");
        h.wait(7);
    }
    void toClipper() {
        soap();
        towel();
        cream();
        h.tap("Nailcutter");
        h.wait(0.6);
    }
    void toCotton() {
        toClipper();
        for (const char* tip : {"Nail1", "c5", "c4", "c3", "c2"}) h.drag("Nail_cut", tip, 0.5);
        h.wait(0.8);
        h.tap("NailRemover");
        h.wait(1.6);
    }
    // A screen point inside an object's drawn bounds, at a share of its width and height.
    Vec2 inside(const std::string& name, float sx, float sy) {
        const auto box = drawnBounds(*h.resolve(name));
        const Vec2 world{box->min.x + (box->max.x - box->min.x) * sx, box->min.y + (box->max.y - box->min.y) * sy};
        return h.engine().camera().worldToScreen(world);
    }
    // One pointer move and one frame: a drag frame.
    void dragFrame(Vec2 screen) {
        h.engine().pointer().move(screen);
        h.frames(1);
    }
    float alpha(const std::string& name) { return h.resolve(name)->get<SpriteRenderer>()->color.a(); }
    bool playing(const std::string& name) { return h.resolve(name)->get<Sound>()->isPlaying(); }
};

TEST(HandSpa, ATipIsCutOnTheFirstDragFrameOverItAndStayingRepeatsOnlyTheSnapAndTheClick) {
    HandSpa s;
    s.toClipper();
    SceneObject* clipper = s.h.resolve("Nail_cut");
    const Vec3 middleAt{0.2f, 5.21f, 0};  // where the clipper cuts "c3", on the table
    ASSERT_TRUE(s.h.press("Nail_cut"));
    s.dragFrame(s.inside("c3", 0.5f, 0.05f) + Vec2{0, -200});  // just below the tip: nothing is cut
    EXPECT_FALSE(s.spa->Nc_bool3);
    EXPECT_TRUE(s.h.visible(*s.h.resolve("c3")));

    s.dragFrame(s.inside("c3", 0.2f, 0.3f));
    EXPECT_TRUE(s.spa->Nc_bool3) << "cut on the first frame over it";
    EXPECT_FALSE(s.h.visible(*s.h.resolve("c3")));
    EXPECT_TRUE(s.playing("Nialcut_sound"));

    // Staying over the cut tip, off its middle: each frame snaps the clipper back and clicks again,
    // so the click outlasts its own length; nothing else changes.
    for (int i = 0; i < 60; ++i) s.dragFrame(s.inside("c3", i % 2 ? 0.25f : 0.75f, 0.4f));
    EXPECT_TRUE(s.playing("Nialcut_sound"));
    EXPECT_TRUE(s.spa->Nc_bool3);
    EXPECT_FALSE(s.spa->Nc_bool || s.spa->Nc_bool1 || s.spa->Nc_bool2 || s.spa->Nc_bool4);
    EXPECT_FALSE(s.spa->Nailcut_helper);
    EXPECT_TRUE(clipper->get<Drag>()) << "the clipper is still in the player's hand";
    s.h.wait(0.3);  // no more moves: the last snap lands on the cutting place
    EXPECT_NEAR(clipper->localPosition.x, middleAt.x, 1e-3);
    EXPECT_NEAR(clipper->localPosition.y, middleAt.y, 1e-3);
    s.h.release();
}

// Let go the moment it has cut a tip, the clipper goes back to its rest spot by the hand, as every
// tool does, and is ready for the next tip.
TEST(HandSpa, TheClipperLetGoJustAfterACutGoesBackToItsRestSpot) {
    HandSpa s;
    s.toClipper();
    SceneObject* clipper = s.h.resolve("Nail_cut");
    const Vec3 rest = clipper->position();
    ASSERT_TRUE(s.h.drag("Nail_cut", "Nail1", 0.5));  // released on the frame it cuts
    EXPECT_TRUE(s.spa->Nc_bool);
    s.h.wait(0.5);
    EXPECT_NEAR(clipper->position().x, rest.x, 1e-3);
    EXPECT_NEAR(clipper->position().y, rest.y, 1e-3);
    ASSERT_TRUE(s.h.drag("Nail_cut", "c3", 0.5));
    EXPECT_TRUE(s.spa->Nc_bool3) << "it takes the next tip from there";
    EXPECT_TRUE(s.h.failures().empty());
}

TEST(HandSpa, FullPolishNeeds35DragFramesOverItThe35thCountsIt) {
    HandSpa s;
    s.toCotton();
    // Nail 5 (the little finger) and nail 3, whose flags are named apart from the others.
    for (auto [nail, gone] : {std::pair{"NailPaint_Nails5", &HandSpa_script1::Pr_bool5},
                              std::pair{"NailPaint_Nails3", &HandSpa_script1::Pr_bool3}}) {
        SCOPED_TRACE(nail);
        ASSERT_FLOAT_EQ(s.alpha(nail), 1);
        ASSERT_TRUE(s.h.press("cotton"));
        for (int frame = 1; frame <= 34; ++frame) s.dragFrame(s.inside(nail, frame % 2 ? 0.3f : 0.7f, 0.5f));
        EXPECT_FLOAT_EQ(s.alpha(nail), 0) << "34 frames take it to nothing";
        EXPECT_FALSE(s.spa->*gone) << "not counted yet";
        s.dragFrame(s.inside(nail, 0.5f, 0.5f));
        EXPECT_TRUE(s.spa->*gone);
        s.h.release();
    }
    EXPECT_FLOAT_EQ(s.alpha("NailPaint_Nails1"), 1) << "the cotton never passed over nail 1";
    EXPECT_FALSE(s.spa->Nailpaint_bool);
}

TEST(HandSpa, EachRubbingStepEndsAtNineTenthsOfItsOwnLayer) {
    struct Case {
        const char* tool;
        const char* layer;
        bool HandSpa_script1::*done;
        void (*before)(HandSpa&);
    };
    const Case cases[] = {
        {"soap", "paintcanvas", &HandSpa_script1::soap_helper, [](HandSpa& s) { s.h.tap("Soap_btn"); }},
        {"towel", "Earsepaint", &HandSpa_script1::towel_helper, [](HandSpa& s) {
             s.soap();
             s.h.tap("Towel_btn");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        HandSpa s;
        c.before(s);
        s.h.wait(0.6);
        const SlowRub rub = rubSlowly(s.h, c.tool, "hand-cracks-copy", *s.h.resolve(c.layer)->get<PaintCompleteChecker>(),
                                      [&] { return s.spa->*c.done; });
        EXPECT_TRUE(rub.ended);
        EXPECT_LT(rub.mostOpen, 0.9f) << "never past the threshold without ending the step";
        EXPECT_GT(rub.mostOpen, 0.88f) << "the step ended short of nine tenths";
        EXPECT_LT(rub.largestGain, 0.025f) << "the rub is too quick to tell";
        EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
    }
}

// A timed tool works once: pressed again while it works, it does not run its step a second time,
// so the tool it hands on stays as the player has taken it up: the one thing lit, its hint away.
TEST(HandSpa, ATimedToolPressedAgainWhileItWorksRunsItsStepOnce) {
    struct Case {
        const char* button;
        void (*before)(HandSpa&);
        double again;                 // the second press, seconds after the first
        double takeUpAt;              // once the step is done, the player takes up what it handed on
        void (*takeUp)(HandSpa&);
        const char* hint;             // a hint that stays away from then on
        std::set<std::string> lit;    // and what the guidance shows lit
    };
    const Case cases[] = {
        {"Cream_btn", [](HandSpa& s) { s.soap(); s.towel(); }, 1, 4.6, [](HandSpa& s) { s.h.tap("Nailcutter"); },
         "n_ind", {"Nail_cut"}},
        {"NailRemover",
         [](HandSpa& s) {
             s.toClipper();
             for (const char* tip : {"Nail1", "c5", "c4", "c3", "c2"}) s.h.drag("Nail_cut", tip, 0.5);
             s.h.wait(0.8);
         },
         0.5, 1.7, [](HandSpa& s) { s.h.press("cotton"); }, "Hand2", {"cotton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        HandSpa s;
        c.before(s);
        ASSERT_TRUE(s.h.tap(c.button));
        s.h.wait(c.again);
        ASSERT_TRUE(s.h.tap(c.button));
        s.h.wait(c.takeUpAt - c.again);
        c.takeUp(s);
        // Through the time in which a second run would end.
        std::string cameBack;
        for (int frame = 0; frame < 120 && cameBack.empty(); ++frame) {
            s.h.frames(1);
            if (s.h.visible(*s.h.resolve(c.hint)) || s.h.engine().tweens().isPlaying(c.hint))
                cameBack = "the hint " + std::string(c.hint) + " came back " + std::to_string(frame) + " frames on";
        }
        EXPECT_EQ(cameBack, "");
        EXPECT_EQ(litTools(s.h.engine()), c.lit);
        EXPECT_FALSE(s.h.resolve(c.button)->get<Button>()->interactable) << "its step is done";
        EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
        s.h.release();
    }
}

TEST(HandSpa, EveryToolIsOfferedInTurnAndTheRemoverIsPutAwayWhenTheNailsAreClean) {
    HandSpa s;
    auto offered = [&](const char* tool) { return s.h.resolve(tool)->get<Button>()->interactable; };
    EXPECT_TRUE(offered("Soap_btn"));
    for (const char* later : {"Towel_btn", "Cream_btn", "Nailcutter", "NailRemover"}) EXPECT_FALSE(offered(later));
    s.toCotton();
    for (const char* done : {"Soap_btn", "Towel_btn", "Cream_btn", "Nailcutter"}) EXPECT_FALSE(offered(done)) << done;
    for (int nail = 1; nail <= 5; ++nail) s.h.rub("cotton", "NailPaint_Nails" + std::to_string(nail), 0.8);
    s.h.frames(1);
    EXPECT_TRUE(s.spa->Nailpaint_bool);
    EXPECT_FALSE(offered("NailRemover")) << "its step is done";
    EXPECT_TRUE(s.h.resolve("NailRemover/Frame/Icon")->get<Grayscale>()->enabled);
    EXPECT_FALSE(s.h.resolve("cotton")->get<Drag>());
    s.h.wait(2.5);
    EXPECT_TRUE(s.h.visible(*s.h.resolve("Next_btn")));
}

// The tool strip slides up once the cream has sunk in: before and after, each tool (with its tick)
// is either wholly on screen or wholly off it, never a sliver at the edge.
TEST(HandSpa, TheToolStripShowsEachToolWholeOrNotAtAll) {
    HandSpa s;
    auto look = [&](const char* when) {
        for (const char* tool : {"Soap_btn", "Towel_btn", "Cream_btn", "Nailcutter", "NailRemover"}) {
            SceneObject* button = s.h.resolve(tool);
            ScreenBox box = screenBoxOf(s.h.engine(), *button);
            if (SceneObject* tick = button->findPath("Done_tick"); tick && tick->activeInHierarchy())
                box = box.joined(screenBoxOf(s.h.engine(), *tick));
            EXPECT_TRUE(wholeScreen().holds(box) || !box.overlaps(wholeScreen())) << tool << " is cut off " << when;
        }
    };
    look("at the start");
    s.soap();
    s.towel();
    s.cream();
    look("once the strip has slid to the nail tools");
    EXPECT_TRUE(s.h.resolve("Nailcutter")->get<Button>()->interactable);
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

}  // namespace
}  // namespace velmora
