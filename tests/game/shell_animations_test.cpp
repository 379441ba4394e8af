/*
 * Runs the shell's small animations and gestures on objects built by hand in an empty Harness
 * game, and checks them frame by frame or after a wait. A test creates its objects, sets the
 * fields, usually lets a frame pass so that the behaviours can start, and then acts by a call or
 * by pointer. Frames last 1/60 s, which the step counts and waits are worked out from. Closing
 * checks of h.failures() catch faults that leave no other trace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/art/resources.h"
#include "platform/scene/components.h"
#include "shell/animations/blink_animation.h"
#include "shell/animations/move_bg.h"
#include "shell/animations/pop_animation.h"
#include "shell/kit/get_scene_object.h"
#include "shell/kit/page_swipe.h"
#include "shell/kit/scroll2.h"

namespace velmora {
namespace {

// Starts a free routine on a scene object, as a card's own script would.
struct RoutineHost : Behaviour {
    void run(Routine r) { startRoutine(std::move(r)); }
};

TEST(PopAnimation, DipsGrowsToThePeakThenSettlesAtTheAbsoluteScale) {
    struct Case {
        float from, overshoot, settle;
    };
    // The four cards that pop (store, store's second card, settings, profile) and a card that
    // starts larger: the settle scale is absolute.
    for (const Case c : {Case{1, 0.9f, 0.9f}, Case{1, 0.9f, 0.7f}, Case{1, 0.6f, 1}, Case{1, 0.8f, 0.9f},
                         Case{2, 0.9f, 0.9f}}) {
        Harness h;
        SceneObject* card = h.engine().create("Card");
        card->localScale = {c.from, c.from, 3};
        h.frames(1);  // as from a button: the pop starts inside a frame of 1/60 s
        card->add<RoutineHost>()->run(popAnimation(card->ref(), c.overshoot, c.settle));
        // From scale 1 with overshoot 0.9 and settle 0.7 the card drops to 0.5, grows to 1.4 and
        // ends at 0.7. From 2 it drops to 1.5, peaks at 2.4 and still ends at 0.9, not at 0.9 of
        // its old size.
        const float start = c.from - 0.5f, peak = start + c.overshoot;
        std::vector<float> xs{card->localScale.x};  // xs[i]: after the pop's (i + 1)th step
        for (int i = 0; i < 60; ++i) {
            h.frames(1);
            xs.push_back(card->localScale.x);
            EXPECT_FLOAT_EQ(card->localScale.y, card->localScale.x);
        }
        // Each phase ends in the frame its progress passes 1: 3.5 per second is 18 frames of 1/60 s.
        EXPECT_GT(xs.front(), start);
        EXPECT_NEAR(xs.front(), start, 0.01f) << c.from << " " << c.overshoot;
        // 60 / 3.5 is 17.1, so a phase needs 18 steps: the peak is at index 17 and the settled
        // scale at 35. Progress starts from zero in the second phase. Carried over, both phases
        // would take 34.3 steps and end at index 34, which the check on xs[34] rules out.
        EXPECT_FLOAT_EQ(xs[17], peak);
        EXPECT_LT(xs[16], peak);
        EXPECT_FLOAT_EQ(xs[35], c.settle);
        EXPECT_NE(xs[34], c.settle);
        EXPECT_FLOAT_EQ(xs.back(), c.settle);
        EXPECT_FLOAT_EQ(card->localScale.z, 3);  // z is not the pop's
        EXPECT_TRUE(h.failures().empty());
    }
}

TEST(PopAnimation, ACardThatGoesAwayEndsIt) {
    Harness h;
    // The routine runs on a host of its own, so destroying the card leaves it running with a
    // reference to an object that is gone.
    SceneObject* host = h.engine().create("Host");
    SceneObject* card = h.engine().create("Card");
    host->add<RoutineHost>()->run(popAnimation(card->ref(), 0.9f, 0.9f));
    h.frames(5);
    card->destroy();
    h.frames(60);
    EXPECT_TRUE(h.failures().empty());
}

// A swipe panel of `pages` pages on a canvas, with pointer marks at x offsets from its centre.
PageSwipe& buildSwipePanel(Harness& h, int pages, int page, float easing) {
    SceneObject* canvas = h.engine().create("Canvas");
    canvas->ui = true;
    canvas->add<Canvas>();
    SceneObject* panel = canvas->addChild("Pages");
    panel->ui = true;
    panel->size = {1920, 1080};
    panel->add<UIImage>();
    auto* swipe = panel->add<PageSwipe>();
    swipe->totalPages = pages;
    swipe->currentPage = page;
    swipe->easing = easing;
    // The marks are children of the canvas, not of the panel, so they stay put while the panel
    // follows the finger.
    for (auto [name, x] : {std::pair{"Far_left", -600.f}, {"Far_right", 600.f}, {"Near_left", -150.f}}) {
        SceneObject* mark = canvas->addChild(name);
        mark->ui = true;
        mark->localPosition = {x, 0, 0};
    }
    h.frames(1);
    return *swipe;
}

TEST(PageSwipe, ASwipeTurnsOnePageWhereThereIsOneAndSnapsBackOtherwise) {
    struct Case {
        int page;
        const char* to;  // where the finger goes from the panel's centre
        float easing;
        int pageAfter;
        float xAfter;
    };
    // The panel starts at x 0 whatever its page, so a turn forward ends one panel width away at
    // -1920 and a turn back at 1920. A drag of 600 is 31% of the width and turns the page; 150 is
    // 8% and snaps back, as does a swipe past the first or last page. Easing 0 has to turn the
    // page as well.
    for (const Case c : {Case{1, "Far_left", 0.5f, 2, -1920}, Case{1, "Far_right", 0.5f, 1, 0},
                         Case{3, "Far_left", 0.5f, 3, 0}, Case{3, "Far_right", 0.5f, 2, 1920},
                         Case{2, "Near_left", 0.5f, 2, 0}, Case{2, "Far_left", 0, 3, -1920}}) {
        Harness h;
        PageSwipe& swipe = buildSwipePanel(h, 3, c.page, c.easing);
        ASSERT_TRUE(h.press("Pages"));
        ASSERT_TRUE(h.move(c.to, 0.2));
        const float held = swipe.object().position().x;
        EXPECT_FLOAT_EQ(held, h.resolve(c.to)->localPosition.x) << "the panel follows the finger";
        h.release();
        h.wait(c.easing + 0.1);
        EXPECT_EQ(swipe.currentPage, c.pageAfter) << c.page << " to " << c.to;
        EXPECT_FLOAT_EQ(swipe.object().position().x, c.xAfter) << c.page << " to " << c.to;
        EXPECT_FLOAT_EQ(swipe.panelLocation.x, c.xAfter);
        EXPECT_TRUE(h.failures().empty());
    }
}

TEST(BlinkAnimation, RepeatShowsTheFramesLastFirstOnTheNamedObject) {
    Harness h;
    auto& res = h.engine().resources();
    SceneObject* blinker = h.engine().create("Blinker");
    blinker->add<SpriteRenderer>();
    auto* blink = blinker->add<BlinkAnimation1>();
    blink->animArray = {res.sprite("Velmora/card_1"), res.sprite("Velmora/card_2"), res.sprite("Velmora/card_3")};
    SceneObject* card = h.engine().create("Card");
    auto* shown = card->add<SpriteRenderer>();
    h.frames(1);
    blink->repeatAnimation("Card");
    std::vector<std::string> seen;
    for (int i = 0; i < 150; ++i) {
        h.frames(1);
        const std::string now = spriteName(shown->sprite);
        // Keeps changes of sprite rather than frames, and skips the time before the card has one.
        // The test for an empty list comes first because back() needs an element.
        if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"card_3", "card_2", "card_1"}));
    EXPECT_EQ(spriteName(blinker->get<SpriteRenderer>()->sprite), "card_3") << "its own frames ran forward";
    EXPECT_TRUE(h.failures().empty());
}

TEST(BlinkAnimation, ALoopOverNoSpritesWarnsOnceAndDoesNothing) {
    Harness h;
    SceneObject* o = h.engine().create("Blinker");
    o->ui = true;
    o->add<UIImage>();
    auto* blink = o->add<BlinkAnimation>();
    blink->loop = true;
    h.frames(3);  // would never return if the loop spun
    blink->statCardAnimation();
    h.frames(3);
    // Two chances to warn, the loop at start and the call to statCardAnimation, must give one
    // failure between them. ASSERT stops the test here if there is none, before front() reads the
    // list.
    ASSERT_EQ(h.failures().size(), 1u);
    EXPECT_NE(h.failures().front().find("no sprites"), std::string::npos);
}

// Press and release at one point make a swipe of zero length. The slider stands away from the
// origin, so a return to (0, 0, 0) instead of its own place would show.
TEST(Scroll2, AReleaseWherePressedGoesBackWithoutADirection) {
    Harness h;
    SceneObject* o = h.engine().create("Slider");
    o->localPosition = {2, 1, 0};
    o->add<BoxCollider>();
    auto* scroll = o->add<Scroll2>();
    SceneObject* panel = h.engine().create("scrol");
    h.frames(1);
    ASSERT_TRUE(h.press("Slider"));
    h.release();
    h.wait(1);
    EXPECT_EQ(scroll->currentSwipe, (Vec2{0, 0}));
    EXPECT_EQ(o->localPosition, (Vec3{2, 1, 0}));
    EXPECT_EQ(panel->localPosition, (Vec3{0, 0, 0}));
    EXPECT_TRUE(h.failures().empty());
}

TEST(MoveBg, ScrollsItsImageByItsSpeedAndWraps) {
    Harness h;
    SceneObject* bg = h.engine().create("Bg");
    bg->ui = true;
    auto* image = bg->add<UIImage>();
    auto* mover = h.engine().create("Mover")->add<moveBg>();
    mover->_img = bg->ref();
    mover->_x = 0.25f;
    mover->_y = -0.1f;
    h.wait(2);  // 120 frames, each moving it by a 60th of its speed
    // 2 s at 0.25 gives 0.5, and 2 s at -0.1 gives -0.2, which wraps to 0.8. After 4 s x has
    // reached 1.0 and must read as 0 again.
    EXPECT_NEAR(image->uvOffset.x, 0.5f, 1e-3);
    EXPECT_NEAR(image->uvOffset.y, 0.8f, 1e-3);  // wrapped into 0..1
    h.wait(2);
    EXPECT_NEAR(image->uvOffset.x, 0.f, 1e-3);
    EXPECT_TRUE(h.failures().empty());
}

// The remembered name is that of the sprite without its folder, not of the object: tapping "Right"
// gives "Card_Right". It is read through the class, so the two objects share one value and the
// latest tap replaces it. Standing at -3 and 3 keeps their colliders apart.
TEST(GetSceneObject, RemembersTheSpriteOfThePressedObject) {
    Harness h;
    for (auto [name, x] : {std::pair{"Left", -3.f}, {"Right", 3.f}}) {
        SceneObject* o = h.engine().create(name);
        o->localPosition = {x, 0, 0};
        o->add<SpriteRenderer>()->sprite = h.engine().resources().sprite(std::string("Velmora/Card_") + name);
        o->add<BoxCollider>();
        o->add<GetSceneObject>();
    }
    h.frames(1);
    EXPECT_EQ(GetSceneObject::ClickedSceneObject(), "");
    h.tap("Right");
    EXPECT_EQ(GetSceneObject::ClickedSceneObject(), "Card_Right");
    h.tap("Left");
    EXPECT_EQ(GetSceneObject::ClickedSceneObject(), "Card_Left");
    EXPECT_TRUE(h.failures().empty());
}

}  // namespace
}  // namespace velmora
