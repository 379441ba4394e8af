/*
 * Checks the scene tree through a running engine: lookup by path and by name, transforms composed
 * through parents, reparenting and delayed destruction. The tests build small trees with create
 * and addChild, then question the objects or the engine. Destroyed objects leave only when
 * engine().frame() runs, and failed lookups gather as log failures until takeFailures empties
 * them, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene/behaviour.h"

namespace velmora {
namespace {

// Writes down each onDestroy it hears.
class Mourner : public Behaviour {
public:
    // The test owns the counter and must set this before the object goes, as onDestroy writes
    // through it. Several mourners may share one counter.
    int* deaths = nullptr;
    void onDestroy() override { ++*deaths; }
};

using SceneTreeTest = EngineTest;

// A step is an exact, case-sensitive name or # with a child number counted from zero: "#0/#1" goes
// to Panel, then to its second child. An empty step, a number past the last child or one that is
// no number gives null.
TEST_F(SceneTreeTest, FindPathByNamesAndChildNumbers) {
    SceneObject* canvas = engine().create("Canvas");
    SceneObject* panel = canvas->addChild("Panel");
    panel->addChild("Title");
    SceneObject* next = panel->addChild("Next_btn");
    canvas->addChild("Next_btn ");  // a trailing blank makes another name
    struct Case {
        const char* path;
        SceneObject* want;
    } cases[] = {
        {"Panel/Next_btn", next}, {"#0/#1", next},        {"Panel/#1", next}, {"#1", canvas->child(1)},
        {"Panel/next_btn", nullptr}, {"Panel/", nullptr}, {"#2", nullptr},   {"Panel/Next_btn/Label", nullptr},
        {"#x", nullptr},
    };
    for (auto& c : cases) EXPECT_EQ(canvas->findPath(c.path), c.want) << c.path;
    // The path starts below the scene root, which is not part of it.
    EXPECT_EQ(next->path(), "Canvas/Panel/Next_btn");
}

TEST_F(SceneTreeTest, WorldTransformGoesUpTheParentChain) {
    SceneObject* arm = engine().create("Arm");
    arm->localPosition = {1, 2, 0};
    arm->localRotation = 90;
    arm->localScale = {2, 2, 1};
    SceneObject* hand = arm->addChild("Hand");
    hand->localPosition = {1, 0, 0};
    hand->localRotation = 10;

    EXPECT_NEAR(hand->position().x, 1, 1e-5);  // (1,0) scaled to (2,0), turned to (0,2), moved by (1,2)
    EXPECT_NEAR(hand->position().y, 4, 1e-5);
    EXPECT_NEAR(hand->rotation(), 100, 1e-5);
    EXPECT_NEAR(hand->lossyScale().x, 2, 1e-6);

    // The setters take world values and work back through the parent: (-3,5) less (1,2) is (-4,3),
    // turned back by 90 it is (3,4), and halved (1.5,2) in local terms.
    hand->setPosition({-3, 5, 0});
    EXPECT_NEAR(hand->position().x, -3, 1e-5);
    EXPECT_NEAR(hand->position().y, 5, 1e-5);
    hand->setRotation(45);
    // 45 in the world less the arm's 90.
    EXPECT_NEAR(hand->localRotation, -45, 1e-5);
}

TEST_F(SceneTreeTest, AnObjectCannotBeMovedUnderItsOwnChild) {
    SceneObject* a = engine().create("A");
    SceneObject* b = a->addChild("B");
    // Accepting this would close a loop and cut both objects off from the root, so both links must
    // stay as they were.
    b->adopt(a->shared_from_this());
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->parent(), engine().sceneRoot());
}

TEST_F(SceneTreeTest, DestroyIsInertAtOnceAndGoesAtTheEndOfTheFrame) {
    int deaths = 0;
    SceneObject* box = engine().create("Box");
    SceneObject* lid = box->addChild("Lid");
    box->add<Mourner>()->deaths = &deaths;
    lid->add<Mourner>()->deaths = &deaths;
    // A weak reference: it does not keep the lid alive, so it can show when the object is really
    // freed.
    ObjectRef watch = lid->ref();

    box->destroy();
    // The second call must add nothing; the count of 2 below is one death for the box and one for
    // the lid.
    box->destroy();
    EXPECT_TRUE(lid->destroyed());
    EXPECT_FALSE(lid->activeInHierarchy());
    // The lid still exists here, but lookups already skip it. The last argument, false, keeps the
    // expected miss out of the log.
    EXPECT_EQ(engine().find("Lid", nullptr, false), nullptr);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(watch.expired());

    engine().frame();
    EXPECT_EQ(deaths, 2);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(engine().sceneRoot()->childCount(), 0u);
}

// Engine::find looks in the caller's subtree, then among objects whose ancestors are all
// active, then everywhere (scene before persistent objects).
TEST_F(SceneTreeTest, FindPrefersOwnSubtreeThenShownViewsThenAnywhere) {
    Engine& e = engine();
    SceneObject* hiddenView = e.create("Hidden_view");
    SceneObject* hiddenNext = hiddenView->addChild("Next_btn");
    SceneObject* onlyHidden = hiddenView->addChild("Only_here");
    hiddenView->setActive(false);
    SceneObject* shownView = e.create("Shown_view");
    SceneObject* shownNext = shownView->addChild("Next_btn");
    SceneObject* hiddenSelf = shownView->addChild("Banner");
    hiddenSelf->setActive(false);
    // Made before the controller's own Character, so a search that ignored the caller could settle
    // on this one.
    SceneObject* otherCharacter = e.create("Character");
    SceneObject* controller = e.create("Controller");
    SceneObject* ownCharacter = controller->addChild("Character");
    SceneObject* persistentCoins = e.create("Coins", e.persistentRoot());
    hiddenView->addChild("Coins");  // hidden: a shown persistent one wins
    SceneObject* persistentOnly = e.create("Music", e.persistentRoot());

    struct Case {
        const char* name;
        const SceneObject* from;
        SceneObject* want;
    } cases[] = {
        {"Next_btn", nullptr, shownNext},          {"Next_btn", hiddenView, hiddenNext},
        {"Banner", nullptr, hiddenSelf},           {"Only_here", nullptr, onlyHidden},
        {"Character", controller, ownCharacter},   {"Character", nullptr, otherCharacter},
        {"Coins", nullptr, persistentCoins},       {"Music", nullptr, persistentOnly},
    };
    for (auto& c : cases) EXPECT_EQ(e.find(c.name, c.from), c.want) << c.name;
    EXPECT_TRUE(e.log().failures().empty());
}

TEST_F(SceneTreeTest, AMissLogsOneWarningNamingSceneAndNameAndFailsStrictRuns) {
    engine().create("Next_btn");
    EXPECT_EQ(engine().find("Next_btn "), nullptr);
    auto failures = takeFailures();
    ASSERT_EQ(failures.size(), 1u);
    // The quotes make the trailing blank visible, which is the whole difference from the object
    // that exists.
    EXPECT_NE(failures[0].find("\"Next_btn \""), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("scene"), std::string::npos) << failures[0];
    EXPECT_EQ(engine().find("Nobody", nullptr, false), nullptr);
    EXPECT_TRUE(takeFailures().empty());
}

}  // namespace
}  // namespace velmora
