// The one guidance system: the hint clock every hint keeps, and the one lit tool in a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "harness/harness.h"
#include "platform/art/resources.h"
#include "platform/input/pointer.h"
#include "platform/motion/tweens.h"
#include "platform/scene/components.h"
#include "platform/scene/screen_box.h"
#include "shell/kit/guidance.h"
#include "shell/kit/tool_glow.h"

namespace velmora {
namespace {

// A canvas and world tools laid out as a scene would: every test builds what it needs on it.
struct Stage {
    Harness h;
    SceneObject* canvas = nullptr;

    Stage() {
        canvas = h.engine().create("Canvas");
        canvas->ui = true;
        canvas->size = {1920, 1080};
        canvas->add<Canvas>();
    }
    // A world sprite with a collider, as the kitchen's bowls and the hall's broom are.
    SceneObject* worldTool(const std::string& name, Vec2 at, SceneObject* parent = nullptr) {
        SceneObject* o = h.engine().create(name, parent);
        o->localPosition = {at.x, at.y, 0};
        auto* sprite = o->add<SpriteRenderer>();
        sprite->sprite = h.engine().resources().sprite("Bowl");
        sprite->size = {2, 2};
        sprite->order = 6;
        o->add<BoxCollider>()->size = {2, 2};
        return o;
    }
    // A tool on the canvas: its glow (its image) and its button (child 0), in a row.
    SceneObject* canvasTool(SceneObject& row, const std::string& name, float x) {
        SceneObject* holder = row.addChild(name);
        holder->ui = true;
        holder->localPosition = {x, 0, 0};
        holder->size = {200, 200};
        holder->add<UIImage>()->enabled = false;
        SceneObject* button = holder->addChild("Button");
        button->ui = true;
        button->size = {150, 150};
        button->add<UIImage>();
        button->add<Button>();
        return holder;
    }
    SceneObject* row(const std::string& name, float y) {
        SceneObject* r = canvas->addChild(name);
        r->ui = true;
        r->localPosition = {0, y, 0};
        r->size = {1600, 220};
        return r;
    }
    bool handShows(SceneObject& trace) { return h.visible(*trace.child(0)); }
    bool bounces(SceneObject& tool) {
        float low = tool.localScale.x, high = low;
        for (int i = 0; i < 10; ++i) {
            h.wait(0.08);
            low = std::min(low, tool.localScale.x);
            high = std::max(high, tool.localScale.x);
        }
        return high > low * 1.02f;
    }
};

// A hint shows from the moment it is put up, goes while the player presses, and comes back only
// after 3 s without a press, a drag or a release; a mouse passing over the window is no input.
TEST(HintClock, AHintComesBackAfterThreeSecondsWithoutInput) {
    Stage s;
    SceneObject* pad = s.worldTool("Pad", {-4, 0});
    SceneObject* wound = s.worldTool("Wound", {4, 1});
    SceneObject* trace = guide::traceDrag(*pad, *wound);
    ASSERT_NE(trace, nullptr);
    s.h.frames(1);
    EXPECT_TRUE(s.handShows(*trace)) << "a new hint shows at once";
    Pointer& pointer = s.h.engine().pointer();
    for (int i = 0; i < 40; ++i) {  // the mouse wanders over the scene, no button down
        pointer.move({300.f + 30 * i, 200});
        s.h.frames(3);
    }
    EXPECT_TRUE(s.handShows(*trace)) << "hovering is not input";

    pointer.press({200, 900});
    s.h.wait(5);
    EXPECT_FALSE(s.handShows(*trace)) << "held down for 5 s: the player is still busy";
    pointer.move({260, 880});
    s.h.frames(1);
    pointer.release();
    s.h.frames(1);
    s.h.wait(2.9);
    EXPECT_FALSE(s.handShows(*trace)) << "2.9 s after the release";
    s.h.wait(0.2);
    EXPECT_TRUE(s.handShows(*trace)) << "3 s after the release";

    // A rub moving on to its next mark: the same hand, put up afresh, even after input.
    SceneObject* nextMark = s.worldTool("Next mark", {2, -2});
    s.h.tap("Pad");
    EXPECT_FALSE(s.handShows(*trace));
    EXPECT_EQ(guide::traceDrag(*pad, *nextMark), trace);
    s.h.frames(1);
    EXPECT_TRUE(s.handShows(*trace)) << "put up after the input that called it up";
    guide::endTrace(*pad);
    s.h.wait(4);
    EXPECT_FALSE(s.handShows(*trace)) << "the drag is done";
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// A rub's hand scrubs to and fro over its mark once it gets there; a drag's hand rests there.
TEST(HintClock, ARubsHandScrubsOverItsMark) {
    for (const bool rub : {true, false}) {
        Stage s;
        SceneObject* sponge = s.worldTool("Sponge", {-5, -2});
        SceneObject* mark = s.worldTool("Mark", {3, 1});
        SceneObject* trace = rub ? guide::traceRub(*sponge, *mark) : guide::traceDrag(*sponge, *mark);
        s.h.wait(1.3);  // the rest at the sponge and the slide: the hand is at the mark
        float low = trace->localPosition.x, high = low;
        for (int i = 0; i < (rub ? 12 : 3); ++i) {  // within the scrub, or the rest at the drop
            s.h.wait(0.05);
            low = std::min(low, trace->localPosition.x);
            high = std::max(high, trace->localPosition.x);
        }
        if (rub) EXPECT_GT(high - low, 60) << "it scrubs over the mark";
        else EXPECT_LT(high - low, 1) << "it rests on the drop";
        EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
    }
}

// A card over the scene (the special offer) hides the hand that points at a tool under it.
TEST(HintClock, ACardOverTheToolHidesItsHint) {
    Stage s;
    SceneObject* pad = s.worldTool("Pad", {-4, 0});
    SceneObject* wound = s.worldTool("Wound", {4, 1});
    SceneObject* card = s.canvas->addChild("Special_offer");
    card->ui = true;
    card->size = {1920, 1080};
    card->add<UIImage>();
    SceneObject* trace = guide::traceDrag(*pad, *wound);
    s.h.frames(1);
    EXPECT_FALSE(s.handShows(*trace)) << "under the card";
    card->setActive(false);
    s.h.frames(1);
    EXPECT_TRUE(s.handShows(*trace));
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// One hand at a time: the scene's still hint for a drag (the kitchen's and the hall's, shown by
// their steps) is not drawn while the traced hand slides, keeps the hint clock like the trace
// (neither while the player is busy), and is drawn by that clock once the drag is done.
TEST(HintClock, AStepsOwnHintForADragWaitsForTheTracedHand) {
    Stage s;
    SceneObject* bowl = s.worldTool("Bowl", {-4, 0});
    SceneObject* juicer = s.worldTool("Juicer", {4, 1});
    SceneObject* still = s.worldTool("Hand2", {-4, 2});
    still->removeComponent(still->get<BoxCollider>());
    still->add<PointingHand>();
    SceneObject* trace = guide::traceDrag(*bowl, *juicer);
    s.h.frames(2);
    EXPECT_TRUE(s.handShows(*trace));
    EXPECT_FALSE(s.h.visible(*still)) << "the traced hand is the one hand";
    ASSERT_TRUE(s.h.press("Bowl"));
    s.h.frames(1);
    EXPECT_FALSE(s.handShows(*trace));
    EXPECT_FALSE(s.h.visible(*still)) << "while the player is busy, no hint shows";
    s.h.release();
    guide::endTrace(*bowl);
    s.h.wait(2.9);
    EXPECT_FALSE(s.h.visible(*still)) << "2.9 s after the release";
    s.h.wait(1.1);
    EXPECT_TRUE(s.h.visible(*still)) << "back by the hint clock once the drag is done";
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// Wherever the lit tools sit (world sprites under different parents, canvas rows), lighting the
// next one leaves it the only one lit and bouncing in the scene; a done tool has its tick.
TEST(Guidance, OnlyTheNextToolInTheSceneIsLitAndBounces) {
    Stage s;
    SceneObject* board = s.h.engine().create("Board");
    SceneObject* counter = s.h.engine().create("Counter");
    SceneObject* knife = s.worldTool("Knife", {-5, 2}, board);
    SceneObject* bowl = s.worldTool("Bowl", {3, 2}, counter);
    SceneObject* tools = s.row("Tools", -400);
    SceneObject* thermometer = s.canvasTool(*tools, "Thermometer", -300);
    SceneObject* scale = s.canvasTool(*tools, "Scale", 300);
    SceneObject* all[] = {knife, bowl, thermometer, scale};
    auto lit = [&] {
        std::string names;
        for (SceneObject* t : all)
            if (guide::isLit(*t)) names += (names.empty() ? "" : " ") + t->name;
        return names;
    };

    guide::lightNext(knife);
    EXPECT_EQ(lit(), "Knife");
    EXPECT_TRUE(s.bounces(*knife));
    ASSERT_NE(ToolGlow::find(*knife), nullptr);
    EXPECT_TRUE(s.h.visible(ToolGlow::find(*knife)->object())) << "its glow is drawn";

    guide::lightNext(bowl);  // on another parent: the knife still goes dark
    EXPECT_EQ(lit(), "Bowl");
    EXPECT_FALSE(s.bounces(*knife));
    EXPECT_FLOAT_EQ(knife->localScale.x, 1) << "back at rest";

    guide::lightNext(thermometer);  // a canvas tool darkens the world's too
    EXPECT_EQ(lit(), "Thermometer");
    EXPECT_FALSE(s.bounces(*bowl));

    guide::lightNext(bowl);
    EXPECT_EQ(lit(), "Bowl") << "and the world's tool darkens the canvas row";
    guide::passOn(bowl, scale);
    EXPECT_EQ(lit(), "Scale");
    EXPECT_NE(bowl->findPath("Done_tick"), nullptr) << "a finished world tool has its tick";
    EXPECT_TRUE(s.h.visible(*bowl->findPath("Done_tick")));
    EXPECT_FALSE(s.h.visible(ToolGlow::find(*bowl)->object())) << "and no glow";
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// The bounce goes on top of what the scene does with the tool's scale: a button that grows in
// bounces about its new size, and one the scene shrinks to nothing stays gone.
TEST(Guidance, TheBounceNeverUndoesAStepsOwnScale) {
    Stage s;
    SceneObject* next = s.canvas->addChild("Next_btn");
    next->ui = true;
    next->size = {300, 100};
    next->localScale = {0, 0, 1};
    next->add<UIImage>();
    next->add<Button>();
    guide::lightNext(next);
    EXPECT_EQ(next->get<UIImage>()->enabled, true) << "a button that is its own picture keeps it";
    tweenTo(next, TweenKind::Scale, {0.9f, 0.9f, 1}, 0.5);
    s.h.wait(0.6);
    EXPECT_TRUE(s.bounces(*next));
    EXPECT_GT(next->localScale.x, 0.85f);
    EXPECT_LT(next->localScale.x, 0.9f * 1.1f);
    next->localScale = {0, 0, 1};  // pressed: the scene puts it out of view at once
    s.h.frames(2);
    EXPECT_EQ(next->localScale.x, 0);
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// A tool the player holds stands still, and bounces again once let go.
TEST(Guidance, AHeldToolStandsStill) {
    Stage s;
    SceneObject* broom = s.worldTool("Broom", {0, 0});
    guide::lightNext(broom);
    ASSERT_TRUE(s.h.press("Broom"));
    EXPECT_FALSE(s.bounces(*broom));
    EXPECT_TRUE(guide::isLit(*broom)) << "it keeps its glow while in use";
    s.h.release();
    EXPECT_TRUE(s.bounces(*broom));
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// A scene's own pointing hand, bobbed by its tween, over a tool in a canvas row.
SceneObject* pointingHand(Stage& s, SceneObject& tool) {
    const std::string id = tool.name + "_ind";
    SceneObject* hand = s.canvas->addChild(id);
    hand->ui = true;
    hand->localPosition = tool.position() + Vec3{-120, 0, 0};
    hand->size = {110, 110};
    hand->add<UIImage>()->raycastTarget = false;
    hand->add<PointingHand>()->tool = tool.ref();
    TweenSettings bob;
    bob.target = hand->ref();
    bob.kind = TweenKind::Scale;
    bob.from = Vec3{0.9f, 0.9f, 1};
    bob.to = {1.15f, 1.15f, 1};
    bob.duration = 0.45;
    bob.yoyo = true;
    bob.id = id;
    s.h.engine().tweens().add(std::move(bob));
    return hand;
}

// Two tools whose scenes leave both hands' tweens running, as a scene that starts the next hint
// before it pauses the last one does: only the hand of the tool lit next shows, by the hint clock.
TEST(PointingHand, ShowsOnlyOverTheNextToolByTheHintClock) {
    Stage s;
    SceneObject* tools = s.row("Tools", -300);
    SceneObject* thermometer = s.canvasTool(*tools, "Thermometer", -300);
    SceneObject* heart = s.canvasTool(*tools, "Heart", 300);
    SceneObject* first = pointingHand(s, *thermometer);
    SceneObject* second = pointingHand(s, *heart);
    guide::lightNext(thermometer);
    s.h.frames(2);
    EXPECT_TRUE(s.h.visible(*first)) << "put up: it shows at once";
    EXPECT_FALSE(s.h.visible(*second)) << "its tool is not the next: never two hands";

    Pointer& pointer = s.h.engine().pointer();
    pointer.press({1700, 1000});  // a press on nothing in particular: the player is busy
    s.h.wait(4);
    EXPECT_FALSE(s.h.visible(*first)) << "gone while the player presses";
    pointer.release();
    s.h.wait(2.9);
    EXPECT_FALSE(s.h.visible(*first)) << "2.9 s after the release";
    s.h.wait(0.2);
    EXPECT_TRUE(s.h.visible(*first)) << "back after 3 s without input";

    guide::lightInUse(thermometer);
    s.h.wait(4);
    EXPECT_FALSE(s.h.visible(*first)) << "its tool is at work";

    // The step ends while the player still holds a press: the next hand shows from the release.
    pointer.press({1700, 1000});
    s.h.frames(1);
    guide::passOn(thermometer, heart);
    s.h.wait(1);
    EXPECT_FALSE(s.h.visible(*second)) << "the press goes on";
    pointer.release();
    s.h.frames(2);
    EXPECT_TRUE(s.h.visible(*second)) << "shown at the release";
    EXPECT_FALSE(s.h.visible(*first)) << "the done tool's hand stays away";

    // A traced hand over the scene is the one hand: the pointing one waits.
    SceneObject* wound = s.worldTool("Wound", {4, 1});
    SceneObject* trace = guide::traceDrag(*heart, *wound);
    s.h.frames(2);
    EXPECT_TRUE(s.handShows(*trace));
    EXPECT_FALSE(s.h.visible(*second)) << "one hand at a time";
    guide::endTrace(*heart);
    s.h.frames(2);
    EXPECT_TRUE(s.h.visible(*second));

    s.h.engine().tweens().pause(second->name);
    s.h.frames(1);
    EXPECT_FALSE(s.h.visible(*second)) << "its scene paused it";
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// The spas' other hands: one that slides to show a rub, called up by being shown and with no tool
// of its own, and one the player taps to end a step, which is that step's button.
TEST(PointingHand, AShownHandKeepsTheRuleAndATappedOneStaysInView) {
    Stage s;
    SceneObject* slider = s.worldTool("Slider_hand", {-4, 0});
    slider->add<PointingHand>();
    SceneObject* tapped = s.worldTool("Tapped_hand", {4, 0});
    tapped->add<Button>();
    tapped->add<PointingHand>();
    s.h.frames(2);
    EXPECT_TRUE(s.h.visible(*slider)) << "shown: it shows at once";
    EXPECT_TRUE(s.h.visible(*tapped));

    Pointer& pointer = s.h.engine().pointer();
    pointer.press({960, 1000});
    s.h.wait(1);
    EXPECT_FALSE(s.h.visible(*slider)) << "gone while the player presses";
    EXPECT_TRUE(s.h.visible(*tapped)) << "the step's button stays in view";
    pointer.release();
    s.h.wait(3.1);
    EXPECT_TRUE(s.h.visible(*slider)) << "back after 3 s without input";

    SceneObject* wound = s.worldTool("Wound", {0, 2});
    SceneObject* trace = guide::traceDrag(*wound, *wound);
    for (int frame = 0; frame < 3; ++frame) {
        s.h.frames(1);
        EXPECT_FALSE(s.h.visible(*slider)) << "a traced hand is the one hand, frame " << frame;
        EXPECT_FALSE(s.h.visible(*tapped)) << "frame " << frame;
    }
    EXPECT_TRUE(s.handShows(*trace));
    guide::endTrace(*wound);
    s.h.frames(1);
    slider->setActive(false);
    s.h.frames(1);
    EXPECT_FALSE(s.h.visible(*slider));
    EXPECT_TRUE(s.h.visible(*tapped));
    EXPECT_TRUE(s.h.failures().empty()) << s.h.failures().front();
}

// Where a locked place's note stands, against the place and its lock; "" when the player sees all
// three whole: the note on screen, just beside the card, covering neither the card nor its lock.
std::string noteProblem(Harness& h, SceneObject& place, SceneObject& note) {
    Engine& e = h.engine();
    const ScreenBox n = screenBoxOf(e, note);
    ScreenBox card = screenBoxOf(e, place);
    SceneObject* lock = place.findPath("Lock");
    if (lock) card = card.joined(screenBoxOf(e, *lock));
    if (!wholeScreen().holds(n)) return "off screen";
    if (n.overlaps(card)) return lock ? "over the card or its lock" : "over the card";
    const float apart = std::max(n.min.y - card.max.y, card.min.y - n.max.y);
    if (apart > 40) return "far from the card";
    return "";
}

// A press on a locked place says what to finish first beside it, above the card where there is
// room and below it where there is none, inside the screen, so the lock stays in view.
TEST(Guidance, ALockedPlacesNoteLeavesTheCardAndItsLockInView) {
    struct Case {
        int scene;
        const char* place;
        const char* press;
    };
    const Case cases[] = {
        {22, "Places/Glamselection", "Places/Glamselection/#3"},      // top row, by the title
        {22, "Places/Quiz selection", "Places/Quiz selection/#3"},    // under another card
        {22, "Places/Fashion _contest", "Places/Fashion _contest"},  // at the right
        {3, "City2", "City2"},
    };
    for (const Case& c : cases) {
        Harness h;
        h.openScene(c.scene);
        ASSERT_TRUE(h.tap(c.press)) << c.press;
        h.frames(2);
        SceneObject* note = h.resolve(std::string("Canvas/") + h.resolve(c.place)->name + " note");
        ASSERT_TRUE(note && h.visible(*note)) << c.place;
        h.wait(0.4);  // the wiggle is over: the card stands as the player sees it
        EXPECT_EQ(noteProblem(h, *h.resolve(c.place), *note), "") << c.place;
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }

    // Cards at the screen's edges: one at the top (no room above), one at the right, one on the canvas.
    Stage s;
    SceneObject* top = s.worldTool("Top", {0, 3.9f});
    SceneObject* right = s.worldTool("Right", {8.3f, 0});
    SceneObject* onCanvas = s.canvas->addChild("Card");
    onCanvas->ui = true;
    onCanvas->localPosition = {-850, 300, 0};
    onCanvas->size = {220, 220};
    onCanvas->add<UIImage>()->raycastTarget = false;
    for (SceneObject* card : {top, right, onCanvas}) {
        guide::lockPlace(*card, *card, "Finish the first one first");
        SceneObject* note = s.h.resolve("Canvas/" + card->name + " note");
        ASSERT_TRUE(note) << card->name;
        EXPECT_EQ(noteProblem(s.h, *card, *note), "") << card->name;
    }
    EXPECT_LT(screenBoxOf(s.h.engine(), *s.h.resolve("Canvas/Top note")).max.y,
              screenBoxOf(s.h.engine(), *top).min.y) << "no room above: the note goes below";
}

}  // namespace
}  // namespace velmora
