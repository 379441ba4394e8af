/*
 * Plays the kitchen activity and a bare stirring animation through the test harness, and checks
 * what a player would see, hold or be paid. KitchenVisit's helpers nest: toReward runs
 * pourIntoGlass, which runs fillJuicer, which runs cutAndPlateBoth, which starts with toBoard, so
 * a test calls the deepest one it needs on a fresh visit. The waits between gestures belong to the
 * script, because the next tap or drag relies on what the last one set going. Each test also
 * asserts that the harness gathered no failures on the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "activities/kitchen/bowl_mixing_animation.h"
#include "harness/harness.h"
#include "lit_tools.h"
#include "platform/art/resources.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/drag.h"
#include "shell/kit/drawn_bounds.h"

namespace velmora {
namespace {

// One visit to the kitchen, played step by step as a player would.
struct KitchenVisit {
    Harness h;
    // The record is written before the scene opens, so that scene code reading it at the start
    // finds it. The visit is ready for the tray once the wait after the close button is over.
    KitchenVisit() {
        h.setRecord("Charcter_Name", "Aurora");
        h.openScene(6);
        h.wait(2);
        h.tap("Close_btn");
        h.wait(2);
    }
    void toBoard() { h.tap("tray"); }
    // Taps the tray itself, so it starts from a fresh visit. The two halves cannot change places:
    // the strawberry's button, "Image (1)", stays off until the banana is on the plate.
    void cutAndPlateBoth() {
        toBoard();
        h.tap("Image1");
        h.wait(0.5);
        h.drag("cutting-hand", "Banana", 0.5);
        h.wait(4);
        h.drag("Step4", "Plate", 0.5);
        h.wait(1);
        h.tap("Image (1)");
        h.wait(0.5);
        h.drag("cutting-hand (1)", "stawberry", 0.5);
        h.wait(2);
        h.drag("Stawbery_cutting", "Plate", 0.5);
        h.wait(1);
    }
    void fillJuicer() {
        cutAndPlateBoth();
        h.tap("Next_btn");
        h.wait(1.5);
        // The order is that of the steps, each tool being lit only after the one before it has
        // been emptied into the juicer; OnlyTheToolOfTheStepIsLit checks this same order.
        for (const char* tool : {"Banana_plate", "Stawbery_Plate", "curd bowl", "honey bowl"}) {
            h.drag(tool, "Juicer", 0.5);
            h.wait(9);
        }
    }
    // Needs the full juicer that fillJuicer leaves. The 11.5 s wait outlasts the blend, and the
    // lid has to come off before the juicer is offered for dragging.
    void pourIntoGlass() {
        fillJuicer();
        h.tap("juicer button");
        h.wait(11.5);
        h.tap("cap");
        h.wait(1);
        h.drag("Juicer", "Glass", 0.5);
        h.wait(8);
    }
    // Ends right on the tap, without a wait, so a caller sees the reward as it first appears.
    void toReward() {
        pourIntoGlass();
        h.tap("Next_btn");
    }
    // Reads the object's own switch, not its parents', so it can be true for something under a
    // hidden parent. The result of resolve is used unchecked, so the name has to exist in the
    // scene.
    bool active(const char* name) { return h.resolve(name)->activeSelf(); }
};

TEST(Kitchen, DropsHappenDuringTheDragAndAMissGoesBack) {
    struct Case {
        const char* tool;
        const char* over;   // where the pointer goes before the release
        bool drops;         // the step started before the release
        const char* hint;   // shown after the release ("" for none)
    };
    // The same knife goes once to its target and once to a wrong place; each case gets its own
    // visit, so the first cut cannot affect the second.
    for (const Case c : {Case{"cutting-hand", "Banana", true, ""}, Case{"cutting-hand", "Plate", false, "Hand"}}) {
        KitchenVisit v;
        v.toBoard();
        v.h.tap("Image1");
        v.h.wait(0.5);
        SceneObject* knife = v.h.resolve(c.tool);
        // A copy taken before the press, as the object's own position changes while it is dragged.
        const Vec3 ready = knife->localPosition;
        ASSERT_TRUE(v.h.press(c.tool));
        ASSERT_TRUE(v.h.move(c.over, 0.4));
        // A step that starts takes the Drag component off its tool, so a missing component while
        // the pointer is still down shows that the drop did not wait for the release.
        EXPECT_EQ(knife->get<Drag>() == nullptr, c.drops) << c.over;
        v.h.release();
        v.h.wait(1);
        // Either cutting object counts, since the question is just whether the cut began.
        EXPECT_EQ(v.active("Step1") || v.active("Step2"), c.drops) << c.over;
        if (!c.drops) {
            EXPECT_NEAR(knife->localPosition.x, ready.x, 1e-4);
            EXPECT_NEAR(knife->localPosition.y, ready.y, 1e-4);
        }
        if (*c.hint) {
            EXPECT_TRUE(v.active(c.hint));
        }
        EXPECT_TRUE(v.h.failures().empty());
    }
}

TEST(Kitchen, EveryToolBecomesDraggableOnlyWhenItsStepBringsItIn) {
    KitchenVisit v;
    // The tools the kitchen hands out over its steps, all of which must start without a Drag
    // component.
    const char* tools[] = {"cutting-hand", "cutting-hand (1)", "Step4", "Stawbery_cutting", "Banana_plate",
                           "Stawbery_Plate", "curd bowl", "honey bowl", "Juicer", "cap"};
    for (const char* tool : tools) EXPECT_EQ(v.h.resolve(tool)->get<Drag>(), nullptr) << tool;
    // Early presses of the counter's buttons change nothing.
    const Vec3 lid = v.h.resolve("cap")->localPosition;
    v.h.tap("juicer button");
    v.h.tap("cap");
    v.h.wait(1);
    EXPECT_FALSE(v.active("Timer"));
    // An exact comparison, without tolerance: the early press must not have moved the lid at all.
    EXPECT_EQ(v.h.resolve("cap")->localPosition, lid);
    // Only the banana's tools come in with the banana.
    v.toBoard();
    v.h.tap("Image1");
    // Compares two yes-or-no answers for each tool, so it fails both when the knife has no Drag
    // component and when another tool already has one.
    for (const char* tool : tools)
        EXPECT_EQ(v.h.resolve(tool)->get<Drag>() != nullptr, std::string(tool) == "cutting-hand") << tool;
    EXPECT_FALSE(v.active("Image (1)"));
    EXPECT_TRUE(v.h.failures().empty());
}

// The two waits add up to the 11.5 s that one blend is given in pourIntoGlass. At the check, a
// blend begun by the second press would be just 6.5 s old and would still show its timer.
TEST(Kitchen, TheJuicerButtonBlendsOnce) {
    KitchenVisit v;
    v.fillJuicer();
    v.h.tap("juicer button");
    v.h.wait(5);
    v.h.tap("juicer button");
    v.h.wait(6.5);
    EXPECT_FALSE(v.active("Timer")) << "a second blend would still be running";
    EXPECT_TRUE(v.active("Hand5"));
    EXPECT_TRUE(v.h.failures().empty());
}

TEST(Kitchen, TheLidComesOffOnce) {
    KitchenVisit v;
    v.pourIntoGlass();
    // Has to be off beforehand, or finding it off after the second press would prove nothing about
    // that press.
    ASSERT_FALSE(v.active("Hand6"));
    // Calls the button directly instead of tapping, so it does not matter where the lid now lies
    // on screen.
    v.h.resolve("cap")->get<Button>()->click();  // a second press of the lid
    v.h.frames(1);
    EXPECT_FALSE(v.active("Hand6")) << "the juicer's hint came back";
    EXPECT_EQ(v.h.resolve("Juicer")->get<Drag>(), nullptr) << "the juicer can be picked up again";
    EXPECT_FALSE(v.h.playing(*v.h.resolve("Cap_out")));
    EXPECT_TRUE(v.h.failures().empty());
}

TEST(Kitchen, ASecondPressOfTheClaimPaysNothingMore) {
    KitchenVisit v;
    v.h.setPref("Coins", 7);
    v.toReward();
    ASSERT_TRUE(v.active("Reward_card"));
    // The expected balance is built from the amount on the card, so any reward from 20 to 49 will
    // do. With 20 on the card the balance must be 27; a claim paid twice would make it 47.
    const int shown = std::stoi(v.h.textOf(*v.h.resolve("Reward_card/Card/Amount")));
    EXPECT_GE(shown, 20);
    EXPECT_LE(shown, 49);
    v.h.tap("Claim_btn");
    v.h.tap("Claim_btn");
    v.h.wait(0.5);
    EXPECT_EQ(v.h.engine().prefs().getInt("Coins"), 7 + shown);
    EXPECT_EQ(v.h.textOf(*v.h.resolve("MainCoinBar/#0")), std::to_string(7 + shown));
    EXPECT_EQ(v.h.engine().prefs().getInt("cooking_scene"), 1);
    EXPECT_TRUE(v.h.failures().empty());
}

// A stirring animation on a bare fixture: a spoon sprite and three pictures.
TEST(BowlMixingAnimation, AnIntervalOfZeroOrLessStepsOncePerFrame) {
    struct Case {
        float interval;
        int starts;  // StartAnimation calls before the first frame
    };
    // The third case starts the animation twice before the first frame. If both starts ran, the
    // counter would stand at 2 after one frame instead of 1.
    for (const Case c : {Case{0, 1}, Case{-1, 1}, Case{0, 2}}) {
        Harness h;
        SceneObject* spoon = h.engine().create("Spoon");
        spoon->add<SpriteRenderer>()->color.setA(0);
        auto* mix = h.engine().create("Mixer")->add<BowlMixingAnimation>();
        for (const char* art : {"Banana", "Strawberry", "Honey_pot"})
            mix->animArray.push_back(h.engine().resources().sprite(art));
        mix->waitInSeconds = c.interval;
        mix->NameOfSprite = "Spoon";
        // The frame lets the component start up, after which its limit equals the three pictures
        // added above.
        h.frames(1);
        ASSERT_EQ(mix->limit, 3);
        for (int i = 0; i < c.starts; ++i) mix->StartAnimation();
        for (int frame = 1; frame <= 5; ++frame) {
            h.frames(1);
            // Over the five frames the counter goes 1, 2, 3, 3, 3: one picture per frame, then it
            // holds at the limit and does not wrap round.
            EXPECT_EQ(mix->counterOfLimit, std::min(frame, 3)) << c.interval << " frame " << frame;
        }
        EXPECT_EQ(spriteName(spoon->get<SpriteRenderer>()->sprite), "Honey_pot");
        mix->StopAnimation();
        EXPECT_TRUE(mix->Flag);
        EXPECT_TRUE(h.failures().empty());
    }
}

TEST(BowlMixingAnimation, CompletingWaitsForTheLastPicture) {
    Harness h;
    SceneObject* spoon = h.engine().create("Spoon");
    spoon->add<SpriteRenderer>();
    // The component whose removal shows, further down, that completing went through.
    Drag::addTo(*spoon);
    h.engine().create("Bowl");
    auto* mix = h.engine().create("Mixer")->add<BowlMixingAnimation>();
    mix->animArray.push_back(h.engine().resources().sprite("Banana"));
    mix->NameOfSprite = "Spoon";
    h.frames(1);
    // Asked for before a picture has been shown, so it must leave the spoon draggable. The same
    // call is made again after the single picture has had its turn, and then it takes effect.
    mix->CompleteAnimation("Spoon", "Bowl", 1, 2, 0.5);
    h.frames(1);
    EXPECT_NE(spoon->get<Drag>(), nullptr) << "before the last picture";
    mix->StartAnimation();
    h.frames(2);
    mix->CompleteAnimation("Spoon", "Bowl", 1, 2, 0.5);
    h.wait(3.5);
    EXPECT_EQ(spoon->get<Drag>(), nullptr);
    EXPECT_FLOAT_EQ(spoon->position().x, 20);
    // The 1 and 2 passed to CompleteAnimation are the bowl's new local x and y. The spoon's 20 is
    // not among the arguments.
    EXPECT_EQ(h.resolve("Bowl")->localPosition, (Vec3{1, 2, 0}));
    EXPECT_TRUE(h.failures().empty());
}

// Each step lights the one thing it offers, and nothing else in the kitchen stays lit.
TEST(Kitchen, OnlyTheToolOfTheStepIsLit) {
    using Names = std::set<std::string>;
    KitchenVisit v;
    EXPECT_EQ(litTools(v.h.engine()), Names{"tray"});
    // One gesture with its wait, and the exact set of names lit afterwards; an empty set means
    // that nothing may be lit.
    struct Step {
        std::function<void(Harness&)> act;
        Names lit;
    };
    // The steps share one visit and each goes on from the state the last one left, so they cannot
    // be reordered or run alone.
    const Step steps[] = {
        {[](Harness& h) { h.tap("tray"); }, {}},  // the fruit buttons bounce by themselves
        {[](Harness& h) { h.tap("Image1"), h.wait(0.5); }, {"cutting-hand"}},
        {[](Harness& h) { h.drag("cutting-hand", "Banana", 0.5), h.wait(4); }, {"Step4"}},
        {[](Harness& h) { h.drag("Step4", "Plate", 0.5), h.wait(1); }, {}},
        {[](Harness& h) { h.tap("Image (1)"), h.wait(0.5); }, {"cutting-hand (1)"}},
        {[](Harness& h) { h.drag("cutting-hand (1)", "stawberry", 0.5), h.wait(2); }, {"Stawbery_cutting"}},
        {[](Harness& h) { h.drag("Stawbery_cutting", "Plate", 0.5), h.wait(1); }, {"Next_btn"}},
        {[](Harness& h) { h.tap("Next_btn"), h.wait(1.5); }, {"Banana_plate"}},
        {[](Harness& h) { h.drag("Banana_plate", "Juicer", 0.5), h.wait(9); }, {"Stawbery_Plate"}},
        {[](Harness& h) { h.drag("Stawbery_Plate", "Juicer", 0.5), h.wait(9); }, {"curd bowl"}},
        {[](Harness& h) { h.drag("curd bowl", "Juicer", 0.5), h.wait(9); }, {"honey bowl"}},
        {[](Harness& h) { h.drag("honey bowl", "Juicer", 0.5), h.wait(9); }, {"juicer button"}},
        {[](Harness& h) { h.tap("juicer button"), h.wait(11.5); }, {"cap"}},
        {[](Harness& h) { h.tap("cap"), h.wait(1); }, {"Juicer"}},
        {[](Harness& h) { h.drag("Juicer", "Glass", 0.5), h.wait(8); }, {"Next_btn"}},
        {[](Harness& h) { h.tap("Next_btn"); }, {}},
    };
    int i = 0;
    for (const Step& step : steps) {
        step.act(v.h);
        EXPECT_EQ(litTools(v.h.engine()), step.lit) << "after step " << ++i;
    }
    // Back at the counter, everything it has used shows its tick.
    for (const char* done : {"tray", "Banana_plate", "curd bowl", "juicer button", "cap", "Juicer"})
        EXPECT_TRUE(v.h.visible(*v.h.resolve(std::string(done) + "/Done_tick"))) << done << " shows its tick";
    // The message is put together only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(v.h.failures().empty()) << v.h.failures().front();
}

// The fruit panel never stands empty: the banana on the board keeps its place, ticked, and the
// strawberry waits there, locked, until the banana is on the plate; a press on it only says why.
TEST(Kitchen, TheFruitPanelShowsWhatIsChosenAndWhatComesNext) {
    KitchenVisit k;
    Harness& h = k.h;
    k.toBoard();
    // Looks under the fruit panel and asks whether the object is visible, where
    // KitchenVisit::active reads only its own switch.
    auto shows = [&](const char* name) { return h.visible(*h.resolve(std::string("Fruit_panel/") + name)); };
    EXPECT_TRUE(shows("Strawberry_next")) << "the order shows from the start";
    EXPECT_FALSE(shows("Banana_chosen"));
    h.tap("Image1");
    h.wait(0.5);
    EXPECT_TRUE(shows("Banana_chosen"));
    EXPECT_TRUE(shows("Strawberry_next"));
    h.tap("Strawberry_next");
    h.wait(0.2);
    EXPECT_TRUE(h.visible(*h.resolve("Strawberry_next note"))) << "it says why it cannot be picked";
    EXPECT_FALSE(h.resolve("stawberry")->activeSelf()) << "and starts nothing";
    h.drag("cutting-hand", "Banana", 0.5);
    h.wait(4);
    h.drag("Step4", "Plate", 0.5);
    h.wait(1);
    EXPECT_FALSE(shows("Strawberry_next"));
    EXPECT_TRUE(shows("Image (1)")) << "the strawberry button in its place";
    h.tap("Image (1)");
    h.wait(0.5);
    EXPECT_TRUE(shows("Strawberry_chosen"));
    EXPECT_TRUE(shows("Banana_chosen"));
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

// Both fruits lie on the plate once plated: every piece stays inside the plate's pink ring, none
// hangs over its rim.
TEST(Kitchen, ThePlatedFruitLiesInsideThePlatesRing) {
    KitchenVisit k;
    k.cutAndPlateBoth();
    Harness& h = k.h;
    const auto ring = drawnBounds(*h.resolve("Plate/Ring"));
    ASSERT_TRUE(ring);
    const Vec2 centre = (ring->min + ring->max) * 0.5f;
    // Takes the ring as a circle and measures its width alone: a box from x = 2 to x = 6 gives a
    // radius of 2.
    const float radius = (ring->max.x - ring->min.x) / 2;
    for (const char* piece : {"Step4", "Step4/Slice_0", "Step4/Slice_2", "Step4/Slice_4", "Stawbery_cutting",
                              "Stawbery_cutting/Half_0", "Stawbery_cutting/Half_1"}) {
        const auto box = drawnBounds(*h.resolve(piece));
        ASSERT_TRUE(box) << piece;
        const Vec2 mid = (box->min + box->max) * 0.5f;
        // The outermost points of round art: the middles of its box's sides.
        for (Vec2 edge :
             {Vec2{box->min.x, mid.y}, Vec2{box->max.x, mid.y}, Vec2{mid.x, box->min.y}, Vec2{mid.x, box->max.y}}) {
            // With the centre at (0, 0) and a radius of 5, a box from (1, 1) to (3, 5) has its top
            // middle at (2, 5), about 5.39 away, and fails. Box corners are not tested, as round
            // art does not reach them.
            const Vec2 d = edge - centre;
            EXPECT_LE(std::hypot(d.x, d.y), radius) << piece << " reaches past the ring";
        }
    }
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

}  // namespace
}  // namespace velmora
