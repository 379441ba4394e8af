/*
 * Checks dragging on a small scene built by hand: one object with press, drop and release rules
 * and one without. DragFixture makes the controller first, adds the rule under the name "Knife",
 * then creates the objects and runs one frame. The tests move the pointer through the harness and
 * read the controller's counters, the objects' positions and whether the Drag component is still
 * there. A drop leaves the object where it is; letting go elsewhere puts it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "platform/scene/components.h"
#include "shell/kit/drag.h"

namespace velmora {
namespace {

// The scene's controller that a drop calls, and what the press and release rules saw.
struct DropController : Behaviour {
    int drops = 0, presses = 0, releases = 0;
    void Dropped() { ++drops; }
};

// A knife with a drop rule onto "Board", a plain "Spoon" with no rule, the board and an empty
// spot to let go over.
struct DragFixture {
    Harness h;
    DropController* controller = nullptr;
    SceneObject* knife = nullptr;
    SceneObject* spoon = nullptr;

    DragFixture() {
        controller = h.engine().create("Controller")->add<DropController>();
        DragRule rule;
        // The press and release lambdas hold the fixture's address, so a DragFixture must stay
        // where it was built while the rule is in force.
        rule.press = [this](Drag&) { ++controller->presses; };
        rule.dropTarget = "Board";
        rule.onDrop = callController(&DropController::Dropped);
        rule.release = [this](Drag&) { ++controller->releases; };
        Drag::addRule(*controller, "Knife", rule);
        knife = draggable("Knife", {-4, -2, 0});
        spoon = draggable("Spoon", {-4, 2, 0});
        SceneObject* board = h.engine().create("Board");
        board->localPosition = {3, 0, 0};
        board->add<SpriteRenderer>()->size = {2, 2};
        // Has no sprite or collider: it only gives the pointer a place to go.
        h.engine().create("Elsewhere")->localPosition = {0, 3, 0};
        h.frames(1);
    }
    SceneObject* draggable(const std::string& name, Vec3 at) {
        SceneObject* o = h.engine().create(name);
        o->localPosition = at;
        o->add<SpriteRenderer>()->size = {1, 1};
        o->add<BoxCollider>();
        Drag::addTo(*o);
        return o;
    }
};

TEST(Drag, ADropOnTheTargetHappensDuringTheDragAndStays) {
    DragFixture f;
    ASSERT_TRUE(f.h.press("Knife"));
    EXPECT_EQ(f.controller->presses, 1);
    ASSERT_TRUE(f.h.move("Board", 0.3));
    EXPECT_EQ(f.controller->drops, 1) << "before any release";
    // Taken after the drop and before the release, so the exact comparison below shows that
    // letting go does not send the knife back.
    const Vec3 dropped = f.knife->localPosition;
    f.h.release();
    EXPECT_EQ(f.knife->localPosition, dropped);
    EXPECT_EQ(f.controller->releases, 0);
    EXPECT_EQ(f.knife->get<Drag>(), nullptr);
    EXPECT_EQ(f.knife->get<BoxCollider>(), nullptr);
    // Pressed again, it no longer moves, drops or returns.
    f.h.drag("Knife", "Elsewhere", 0.3);
    EXPECT_EQ(f.knife->localPosition, dropped);
    EXPECT_EQ(f.controller->drops, 1);
    EXPECT_EQ(f.controller->presses, 1);
    EXPECT_TRUE(f.h.failures().empty());
}

TEST(Drag, LettingGoAnywhereElseGoesBackToWhereItWasPressed) {
    struct Case {
        const char* object;
        // The spoon follows the pointer and returns just as the knife does, but it has no rule, so
        // both its counts stay 0.
        int presses, releases;  // what the knife's rules heard
    };
    for (const Case c : {Case{"Knife", 1, 1}, Case{"Spoon", 0, 0}}) {
        DragFixture f;
        SceneObject* o = f.h.resolve(c.object);
        const Vec3 start = o->localPosition;
        ASSERT_TRUE(f.h.press(c.object));
        ASSERT_TRUE(f.h.move("Elsewhere", 0.3));
        EXPECT_NEAR(o->localPosition.x, 0, 1e-4) << c.object << " follows the pointer";
        EXPECT_NEAR(o->localPosition.y, 3, 1e-4) << c.object;
        f.h.release();
        EXPECT_EQ(o->localPosition, start) << c.object;
        EXPECT_NE(o->get<Drag>(), nullptr);
        EXPECT_EQ(f.controller->drops, 0);
        EXPECT_EQ(f.controller->presses, c.presses);
        EXPECT_EQ(f.controller->releases, c.releases);
        EXPECT_TRUE(f.h.failures().empty());
    }
}

TEST(Drag, ASpoonWithoutRulesPassesOverTheBoardWithoutADrop) {
    DragFixture f;
    f.h.drag("Spoon", "Board", 0.3);
    EXPECT_EQ(f.controller->drops, 0);
    EXPECT_EQ(f.spoon->localPosition, (Vec3{-4, 2, 0}));
    EXPECT_TRUE(f.h.failures().empty());
}

TEST(Drag, RulesEndWithTheObjectThatAddedThem) {
    DragFixture f;
    // The counters go with the controller's object, so from here the test judges by the knife
    // alone.
    f.controller->object().destroy();
    f.h.frames(1);
    f.h.drag("Knife", "Board", 0.3);
    EXPECT_EQ(f.knife->localPosition, (Vec3{-4, -2, 0})) << "no rule any more: dragged and snapped back";
    EXPECT_NE(f.knife->get<Drag>(), nullptr);
    EXPECT_TRUE(f.h.failures().empty());
}

}  // namespace
}  // namespace velmora
