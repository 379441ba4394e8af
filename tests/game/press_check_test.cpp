/*
 * Tries presses, drags, rubs and carries through the harness and checks which of them its strict
 * mode refuses. Every row of the table gets a fresh Board, places its objects and runs its
 * gesture; then the returned bool and the first recorded failure are both compared with the row.
 * The last test turns the checks off and does a press that would otherwise fail. Canvas positions
 * are measured from the screen's centre, so its edges lie at ±960 and ±540.
 */
#include <gtest/gtest.h>

#include "ads/quillon_ads.h"
#include "harness/harness.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

// A canvas with a 200×200 button at `at`, an image child on it, and a world piece with a
// collider at the world origin: the pieces the strict presses are tried on.
struct Board {
    Harness h;
    SceneObject* canvas;

    Board() {
        canvas = h.engine().create("Canvas");
        canvas->ui = true;
        canvas->size = {1920, 1080};
        canvas->add<Canvas>();
        SceneObject* piece = h.engine().create("Piece");
        piece->add<SpriteRenderer>()->size = {2, 2};
        piece->add<BoxCollider>()->size = {2, 2};
    }
    // The order of calls matters: where two buttons overlap, the one added later is drawn on top
    // and takes the press.
    SceneObject* button(const std::string& name, Vec2 at) {
        SceneObject* b = canvas->addChild(name);
        b->ui = true;
        b->localPosition = {at.x, at.y, 0};
        b->size = {200, 200};
        b->add<UIImage>();
        b->add<Button>();
        SceneObject* icon = b->addChild("Icon");
        icon->ui = true;
        icon->size = {120, 120};
        // The icon doesn't catch presses itself, so a tap on Go/Icon reaches the button and counts
        // as fair.
        icon->add<UIImage>()->raycastTarget = false;
        return b;
    }
    // The banner the menu puts up and every later scene keeps: a standard one, bottom centre.
    void showBanner() {
        QuillonStudio::QuillonAds::Instance().ShowBanner(0);
        h.wait(0.6);
    }
    std::string firstFailure() {
        // auto makes f a copy, so clearing the harness's list leaves it whole; failures after the
        // first are dropped.
        const auto f = h.failures();
        h.clearFailures();
        return f.empty() ? "" : f.front();
    }
};

TEST(StrictPresses, FailWhenTheObjectIsMostlyOffScreenUnderAnotherOrUnderTheBanner) {
    struct Case {
        const char* what;
        bool (*act)(Board&);
        const char* failure;  // "" when the press is fair
    };
    // The canvas rows sit on both sides of the limits. A button at x -900 spans -1000 to -800 and
    // keeps 160 of its 200 units on screen, while one at -1000 keeps 60. Centred at y -385 a
    // button ends 55 units above the bottom edge and is accepted; at -400 it ends 40 above and is
    // refused, so the banner's top must lie between the two.
    const Case cases[] = {
        {"a button in view", [](Board& b) { b.button("Go", {0, 300}); return b.h.tap("Go"); }, ""},
        {"a part of a button", [](Board& b) { b.button("Go", {0, 300}); return b.h.tap("Go/Icon"); }, ""},
        {"a button just over half in view", [](Board& b) { b.button("Go", {-900, 0}); return b.h.tap("Go"); }, ""},
        {"a button mostly past the left edge", [](Board& b) { b.button("Go", {-1000, 0}); return b.h.tap("Go"); },
         "scene \"\": \"Canvas/Go\" is less than half on screen"},
        {"a world piece mostly below the screen",
         [](Board& b) { b.h.resolve("Piece")->localPosition = {0, -5.5f, 0}; return b.h.press("Piece"); },
         "scene \"\": \"Piece\" is less than half on screen"},
        {"a button under a later one",
         [](Board& b) { b.button("Under", {0, 0}); b.button("Over", {50, 0}); return b.h.tap("Under"); },
         "scene \"\": the press on \"Canvas/Under\" goes to \"Canvas/Over\", drawn on top of it"},
        {"a world piece under a button",
         [](Board& b) { b.button("Over", {0, 0}); return b.h.drag("Piece", "Over", 0.2); },
         "scene \"\": the press on \"Piece\" goes to \"Canvas/Over\", drawn on top of it"},
        {"a button beside the banner",
         [](Board& b) { b.showBanner(); b.button("Go", {-500, -440}); return b.h.tap("Go"); }, ""},
        {"a button just above the banner",
         [](Board& b) { b.showBanner(); b.button("Go", {0, -385}); return b.h.tap("Go"); }, ""},
        {"a button whose lower edge reaches under the banner",
         [](Board& b) { b.showBanner(); b.button("Go", {0, -400}); return b.h.tap("Go"); },
         "scene \"\": \"Canvas/Go\" lies under the banner"},
        {"a world piece dragged from under the banner",
         [](Board& b) {
             b.showBanner();
             b.button("Over", {0, 300});
             b.h.resolve("Piece")->localPosition = {0, -4.6f, 0};
             return b.h.drag("Piece", "Over", 0.2);
         },
         "scene \"\": \"Piece\" lies under the banner"},
        {"a drop under the banner",
         [](Board& b) {
             // Here the press itself is fair: Go is well above the banner, and the failure names
             // Piece, the place where the finger lets go.
             b.showBanner();
             b.button("Go", {0, 300});
             b.h.resolve("Piece")->localPosition = {0, -4.6f, 0};
             return b.h.drag("Go", "Piece", 0.2);
         },
         "scene \"\": \"Piece\" lies under the banner"},
        {"a rub over a place under the banner",
         [](Board& b) {
             b.showBanner();
             b.button("Over", {0, -420});
             return b.h.rub("Piece", "Over", 0.2);
         },
         "scene \"\": \"Canvas/Over\" lies under the banner"},
        {"a finger carried onto a place under the banner",
         [](Board& b) {
             b.showBanner();
             b.button("Go", {0, 300});
             b.button("Low", {0, -420});
             // The press on Go has to succeed before the move is tried, so the failure comes from
             // the move's target.
             return b.h.press("Go") && b.h.move("Low", 0.2);
         },
         "scene \"\": \"Canvas/Low\" lies under the banner"},
        {"a rubbing tool under a button",
         [](Board& b) { b.button("Over", {0, 0}); return b.h.rub("Piece", "Over", 0.2); },
         "scene \"\": the press on \"Piece\" goes to \"Canvas/Over\", drawn on top of it"},
    };
    for (const auto& c : cases) {
        Board b;
        const bool ok = c.act(b);
        // An empty failure text starts with its terminator, so such a row expects true.
        EXPECT_EQ(ok, *c.failure == 0) << c.what;
        EXPECT_EQ(b.firstFailure(), c.failure) << c.what;
    }
}

TEST(StrictPresses, AreOnlyCheckedInStrictMode) {
    HarnessOptions loose;
    loose.strict = false;
    Harness h(loose);
    SceneObject* piece = h.engine().create("Piece");
    // Lower than the row at y -5.5 that strict mode refuses, yet here the tap succeeds and records
    // nothing.
    piece->localPosition = {0, -6, 0};
    piece->add<BoxCollider>()->size = {2, 2};
    EXPECT_TRUE(h.tap("Piece"));
    EXPECT_TRUE(h.failures().empty());
}

}  // namespace
}  // namespace velmora
