#include "shell/kit/reaction.h"

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

// A girl drawn as a world sprite at `x` world units from the middle, as the check-up and kitchen
// draw her.
SceneObject* girlAt(Harness& h, float x) {
    SceneObject* girl = h.engine().create("Character");
    girl->localPosition = {x, -0.5f, 0};
    auto* sprite = girl->add<SpriteRenderer>();
    sprite->sprite = h.engine().resources().sprite("Velmora/Medical_character/BODY/Aurora", 512, 512);
    sprite->size = {5, 5};
    return girl;
}

float screenX(Harness& h, const SceneObject& o) { return h.engine().pointer().screenPositionOf(o).x; }

// Each feeling shows its face and word beside her face, on her left as the player looks unless that
// has no room, always on screen, then goes; a new one replaces the one still up.
TEST(Reaction, ABubbleBesideHerHeadShowsTheFeelingThenGoes) {
    const struct {
        Mood mood;
        const char* face;
        const char* word;
        float x;
    } cases[] = {
        {Mood::Happy, "Happy", "Yay!", -7.5f},  // at the left edge: on her right
        {Mood::Wince, "Wince", "Ouch!", 0.5f},
        {Mood::Yum, "Yum", "Yum!", 6.6f},
        {Mood::Worried, "Worried", "Oh no!", 0.5f},
    };
    for (const auto& c : cases) {
        Harness h;
        h.openScene(1);
        SceneObject* girl = girlAt(h, c.x);
        react(girl, c.mood);
        h.wait(0.5);
        SceneObject* bubble = h.resolve("Reaction_bubble/Bubble");
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(h.visible(*h.resolve("Reaction_bubble/Bubble/Back"))) << c.word;
        EXPECT_EQ(h.spriteOf(*h.resolve("Reaction_bubble/Bubble/Face")), c.face);
        EXPECT_EQ(h.textOf(*h.resolve("Reaction_bubble/Bubble/Word")), c.word);
        const float at = screenX(h, *bubble), her = screenX(h, *girl);
        if (c.x < -7) EXPECT_GT(at, her) << c.word;
        else EXPECT_LT(at, her) << c.word;
        EXPECT_GT(at - 165, 0) << c.word << ": off the left edge";
        EXPECT_LT(at + 165, Camera::kWidth) << c.word << ": off the right edge";
        // A second feeling replaces the first.
        react(girl, Mood::Happy);
        h.frames(2);
        int bubbles = 0;
        for (const auto& o : h.engine().sceneRoot()->children()) bubbles += o->name == "Reaction_bubble" && !o->destroyed();
        EXPECT_EQ(bubbles, 1) << c.word;
        h.wait(2);
        EXPECT_EQ(h.engine().find("Reaction_bubble", nullptr, false), nullptr) << c.word << ": still up";
        EXPECT_TRUE(h.failures().empty()) << h.failures().front();
    }
}

// The bubble never takes a press meant for what lies under it, and a girl who is not shown (or
// none at all) says nothing.
TEST(Reaction, TakesNoPressAndNeedsAGirlOnScreen) {
    Harness h;
    h.openScene(1);
    SceneObject* girl = girlAt(h, 6.6f);
    react(girl, Mood::Yum);
    h.wait(0.5);
    for (const char* part : {"Reaction_bubble/Bubble/Back", "Reaction_bubble/Bubble/Face"})
        EXPECT_FALSE(h.resolve(part)->get<UIImage>()->raycastTarget) << part;
    EXPECT_FALSE(h.resolve("Reaction_bubble/Bubble/Word")->get<UIText>()->raycastTarget);
    girl->setActive(false);
    h.frames(1);
    EXPECT_FALSE(h.visible(*h.resolve("Reaction_bubble/Bubble/Back"))) << "her words go with her";
    h.wait(2);
    react(girl, Mood::Happy);
    react(nullptr, Mood::Happy);
    h.frames(2);
    EXPECT_EQ(h.engine().find("Reaction_bubble", nullptr, false), nullptr);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

}  // namespace
}  // namespace velmora
