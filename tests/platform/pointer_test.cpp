#include "platform/input/pointer.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

constexpr Vec2 kCentre{960, 540};
constexpr Vec2 kFarAway{100, 100};

// Notes every pointer call its object hears, as "what Name".
class Probe : public Behaviour {
public:
    std::vector<std::string>* notes = nullptr;
    void note(const char* what) { notes->push_back(std::string(what) + " " + object().name); }
    void onPress(const PointerEvent&) override { note("press"); }
    void onDrag(const PointerEvent&) override { note("drag"); }
    void onRelease(const PointerEvent&) override { note("release"); }
    void onUiPress(const PointerEvent&) override { note("uipress"); }
    void onUiDrag(const PointerEvent&) override { note("uidrag"); }
    void onUiRelease(const PointerEvent&) override { note("uirelease"); }
};

class PointerTest : public EngineTest {
protected:
    // A world object at the centre with a 2×2 collider, drawn on this layer and order.
    SceneObject* piece(const std::string& name, int layer, int order, SceneObject* parent = nullptr) {
        SceneObject* o = engine().create(name, parent);
        auto* s = o->add<SpriteRenderer>();
        s->sortingLayer = layer;
        s->order = order;
        o->add<BoxCollider>()->size = {2, 2};
        o->add<Probe>()->notes = &notes_;
        return o;
    }
    // A 200×200 UI button at the centre of a canvas; clicks count into `clicks_`.
    SceneObject* button(const std::string& name) {
        SceneObject* canvas = engine().create("Canvas");
        canvas->ui = true;
        canvas->size = {1920, 1080};
        canvas->add<Canvas>();
        SceneObject* b = canvas->addChild(name);
        b->size = {200, 200};
        b->add<UIImage>();
        b->add<Button>()->onClick.push_back([this] { ++clicks_; });
        b->add<Probe>()->notes = &notes_;
        return b;
    }
    void tap(Vec2 at) {
        Pointer& p = engine().pointer();
        p.press(at);
        p.release();
        engine().frame();
    }
    std::vector<std::string> notes_;
    int clicks_ = 0;
};

TEST_F(PointerTest, UiTakesThePressBeforeAnyWorldCollider) {
    piece("Table", 5, 5);
    button("Next_btn");
    tap(kCentre);
    EXPECT_EQ(notes_, (std::vector<std::string>{"uipress Next_btn", "uirelease Next_btn"}));
    EXPECT_EQ(clicks_, 1);
}

// A button under a masked window takes presses only where the window shows it.
TEST_F(PointerTest, AMaskedWindowTakesPressesForItsChildrenOnlyInsideItsRect) {
    SceneObject* b = button("Tool");
    SceneObject* window = b->parent()->addChild("Window");
    window->size = {100, 100};
    window->add<RectMask>();
    window->adopt(b->shared_from_this());
    tap(kCentre + Vec2{80, 0});  // on the button, outside the window
    EXPECT_EQ(clicks_, 0);
    tap(kCentre + Vec2{30, 0});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(notes_, (std::vector<std::string>{"uipress Tool", "uirelease Tool"}));
}

TEST_F(PointerTest, ThePressGoesToTheTopmostColliderByLayerOrderThenHierarchy) {
    struct Case {
        int layerA, orderA, layerB, orderB;
        bool bUnderA;
        const char* want;
    } cases[] = {
        {2, 0, 1, 9, false, "A"},  // the higher layer wins over any order
        {1, 3, 1, 4, false, "B"},  // then the higher order
        {1, 4, 1, 4, false, "B"},  // then the one later in the hierarchy
        {1, 4, 1, 4, true, "B"},   // a child comes after its parent
        {1, 5, 1, 4, true, "A"},
    };
    for (auto& c : cases) {
        SceneObject* a = piece("A", c.layerA, c.orderA);
        SceneObject* b = piece("B", c.layerB, c.orderB, c.bUnderA ? a : nullptr);
        tap(kCentre);
        ASSERT_FALSE(notes_.empty());
        EXPECT_EQ(notes_.front(), std::string("press ") + c.want) << c.layerA << c.orderA << c.layerB << c.orderB << c.bUnderA;
        notes_.clear();
        a->destroy();
        b->destroy();
        engine().frame();
    }
}

TEST_F(PointerTest, ThePressedTargetGetsDragAndReleaseAfterThePointerLeavesIt) {
    piece("Sponge", 0, 0);
    Pointer& p = engine().pointer();
    p.press(kCentre);
    p.move(kFarAway);
    p.move({kFarAway.x + 5, kFarAway.y});
    p.release();
    engine().frame();
    EXPECT_EQ(notes_, (std::vector<std::string>{"press Sponge", "drag Sponge", "drag Sponge", "release Sponge"}));
}

TEST_F(PointerTest, AButtonFiresOnlyOnAReleaseOverIt) {
    struct Case {
        std::vector<Vec2> path;  // moves between press and release
        int clicks;
    } cases[] = {{{}, 1}, {{kFarAway}, 0}, {{kFarAway, {kCentre.x + 90, kCentre.y}}, 1}};
    button("Next_btn");
    for (auto& c : cases) {
        clicks_ = 0;
        Pointer& p = engine().pointer();
        p.press(kCentre);
        for (Vec2 at : c.path) p.move(at);
        p.release();
        engine().frame();
        EXPECT_EQ(clicks_, c.clicks) << c.path.size();
    }
}

TEST_F(PointerTest, ASpriteButtonFiresOnAReleaseOverItsCollider) {
    SceneObject* o = piece("Shop_btn", 0, 0);
    o->add<Button>()->onClick.push_back([this] { ++clicks_; });
    tap(kCentre);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerTest, ThePressIsCancelledWhenThePressedObjectGoes) {
    struct Case {
        bool flushBeforeMove;  // the object is gone for good, or only marked destroyed
    } cases[] = {{true}, {false}};
    for (auto& c : cases) {
        SceneObject* o = piece("Bubble", 0, 0);
        Pointer& p = engine().pointer();
        p.press(kCentre);
        engine().frame();
        o->destroy();
        if (c.flushBeforeMove) engine().frame();
        p.move(kFarAway);
        engine().frame();
        EXPECT_FALSE(p.isDown()) << c.flushBeforeMove;
        EXPECT_EQ(p.pressed(), nullptr);
        p.release();
        engine().frame();
        EXPECT_EQ(notes_, std::vector<std::string>{"press Bubble"}) << c.flushBeforeMove;
        notes_.clear();
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(PointerTest, APressElsewhereEndsTheEditingOfTheFocusedField) {
    SceneObject* field = button("Name");
    auto* input = field->add<InputField>();
    int ended = 0;
    input->onEndEdit.push_back([&](const std::string&) { ++ended; });
    SceneObject* other = engine().create("Other", field->parent());
    other->ui = true;
    other->size = {200, 200};
    other->localPosition = {500, 0, 0};
    other->add<UIImage>();
    const Vec2 centre{960, 540};
    tap(centre);  // focuses the field
    ASSERT_EQ(engine().pointer().focusedInput(), input);
    tap(centre);  // pressing the field again keeps editing
    EXPECT_EQ(ended, 0);
    tap({1460, 540});  // elsewhere
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine().pointer().focusedInput(), nullptr);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The hints read the time of the latest input: a press, a drag movement and a release count; a
// mouse moving over the window with no button down does not.
TEST_F(PointerTest, LastInputIsThePressTheDragAndTheReleaseNotAHover) {
    Pointer& p = engine().pointer();
    const double never = p.lastInputAt();
    EXPECT_LT(never, -1e300) << "no input yet";
    // Acts half a second on and expects the input time to be that frame's, or to stay.
    auto act = [&](auto what, bool counts, const char* name) {
        engine().runSeconds(0.5);
        const double before = p.lastInputAt(), from = engine().time().now();
        what();
        engine().frame();
        if (counts) {
            EXPECT_GE(p.lastInputAt(), from) << name;
            EXPECT_LE(p.lastInputAt(), engine().time().now()) << name;
        } else {
            EXPECT_EQ(p.lastInputAt(), before) << name;
        }
    };
    act([&] { p.move(kCentre); }, false, "a hover");
    act([&] { p.press(kFarAway); }, true, "the press");
    act([&] { p.move(kCentre); }, true, "a drag");
    act([&] { p.release(); }, true, "the release");
    act([&] { p.move(kFarAway); }, false, "a hover after the release");
}

}  // namespace
}  // namespace velmora
