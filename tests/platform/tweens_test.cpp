/*
 * Runs tweens on a live engine and checks the values they leave on their target after a counted
 * number of frames. The fixture's settings() describes a tween, tweens().add starts it and
 * runFrames moves time on by 1/60 s a frame, so 30 frames are half a second. Tweens in one test
 * share one target and carry on from the values it already has. The easing test at the end calls
 * the curves directly and needs no engine.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

class TweensTest : public EngineTest {
protected:
    // A sprite and a UI image on one object, parented under a moved, turned pivot.
    SceneObject& target() {
        // GoogleTest makes a new fixture for each test, so the object is built once per test, on
        // first use.
        if (!target_) {
            SceneObject* pivot = engine().create("Pivot");
            // The offset and turn make world and local values differ, so a tween that mixed up
            // Position and LocalPosition would miss its goal.
            pivot->localPosition = {10, 0, 0};
            pivot->localRotation = 30;
            target_ = pivot->addChild("Target");
            target_->add<SpriteRenderer>();
            target_->add<UIImage>();
        }
        return *target_;
    }
    // Builds the target if need be. Ease, delay, id and the rest keep their defaults unless the
    // test changes them.
    TweenSettings settings(TweenKind kind, Vec3 to, double duration = 0.5) {
        TweenSettings s;
        s.target = target().ref();
        s.kind = kind;
        s.to = to;
        s.duration = duration;
        return s;
    }
    // Not owned. Once the object has been destroyed and a frame has run, target() must not be
    // called again.
    SceneObject* target_ = nullptr;
};

TEST_F(TweensTest, EveryKindEndsExactlyOnItsValue) {
    struct Case {
        TweenKind kind;
        Vec3 to;
    } cases[] = {
        {TweenKind::Position, {3, 4, 0}},   {TweenKind::LocalPosition, {-1, 2, 0}}, {TweenKind::Scale, {2, 3, 1}},
        {TweenKind::Rotation, {90, 0, 0}},  {TweenKind::LocalRotation, {-45, 0, 0}}, {TweenKind::Alpha, {0.25f, 0, 0}},
        {TweenKind::Fill, {0.5f, 0, 0}},
    };
    for (auto& c : cases) {
        engine().tweens().add(settings(c.kind, c.to));
        // 0.5 s is 30 frames, so after 29 the value must still be short of its goal, and the next
        // frame must land on it.
        engine().runFrames(29);
        EXPECT_NE(Tweens::read(target(), c.kind), c.to) << static_cast<int>(c.kind) << " ended early";
        engine().frame();
        Vec3 got = Tweens::read(target(), c.kind);
        EXPECT_NEAR(got.x, c.to.x, 1e-4) << static_cast<int>(c.kind);
        EXPECT_NEAR(got.y, c.to.y, 1e-4) << static_cast<int>(c.kind);
        // A finished tween is dropped, so the next case starts with an empty list.
        EXPECT_EQ(engine().tweens().count(), 0u);
    }
    // One Alpha tween fades both the sprite and the image on the object.
    EXPECT_FLOAT_EQ(target().get<SpriteRenderer>()->color.a(), 0.25f);
    EXPECT_FLOAT_EQ(target().get<UIImage>()->color.a(), 0.25f);
}

TEST_F(TweensTest, DefaultCurveIsOutQuadAndDelayHoldsTheStart) {
    auto s = settings(TweenKind::LocalPosition, {1, 0, 0}, 1.0);
    s.delay = 0.5;
    engine().tweens().add(s);
    // 29 frames are about 0.483 s, just inside the delay of 0.5 s.
    engine().runFrames(29);
    EXPECT_EQ(target().localPosition.x, 0);
    engine().runFrames(31);  // half way through the run after the delay
    EXPECT_NEAR(target().localPosition.x, 0.75f, 1e-3);  // OutQuad(0.5)
}

TEST_F(TweensTest, IdsPlayPauseRestartAndKill) {
    auto& tw = engine().tweens();
    auto s = settings(TweenKind::LocalPosition, {1, 0, 0}, 1.0);
    s.ease = easingByName("Linear");
    s.id = "slide";
    s.paused = true;
    tw.add(s);
    // Frames spent paused do not count: the 30 frames after play give 30/60 = 0.5, not 40/60.
    engine().runFrames(10);
    EXPECT_EQ(target().localPosition.x, 0);
    EXPECT_FALSE(tw.isPlaying("slide"));

    tw.play("slide");
    engine().runFrames(30);
    EXPECT_NEAR(target().localPosition.x, 0.5f, 1e-3);
    tw.pause("slide");
    engine().runFrames(30);
    EXPECT_NEAR(target().localPosition.x, 0.5f, 1e-3);

    // Restart puts the start value back at once, without waiting for a frame, and sets the paused
    // tween playing again: 15 frames then give 0.25.
    tw.restart("slide");
    EXPECT_EQ(target().localPosition.x, 0);
    engine().runFrames(15);
    EXPECT_NEAR(target().localPosition.x, 0.25f, 1e-3);

    // Kill leaves the target where it stands; it jumps neither to the end nor back to the start.
    tw.kill("slide");
    engine().runFrames(30);
    EXPECT_NEAR(target().localPosition.x, 0.25f, 1e-3);
    EXPECT_FALSE(tw.exists("slide"));
}

TEST_F(TweensTest, YoyoGoesBackAndForthAndNeverCompletes) {
    auto s = settings(TweenKind::LocalRotation, {90, 0, 0}, 0.5);
    s.ease = easingByName("Linear");
    s.yoyo = true;
    bool completed = false;
    s.onComplete = [&] { completed = true; };
    engine().tweens().add(s);
    // One leg lasts 30 frames, so these samples fall on the turning points.
    const float want[] = {90, 0, 90, 0};
    for (float w : want) {
        engine().runFrames(30);
        EXPECT_NEAR(target().localRotation, w, 0.1f);
    }
    engine().runFrames(15);
    EXPECT_NEAR(target().localRotation, 45, 0.1f);
    EXPECT_FALSE(completed);
}

// Tweens made in code are not checked as a scene's are: a duration or delay past any game must
// still play as a very slow tween (or one that waits), not overflow its microseconds.
TEST_F(TweensTest, TimesPastAnyGameMoveSlowlyInsteadOfOverflowing) {
    struct Case {
        double duration, delay;
        bool yoyo;
    } cases[] = {{5e12, 0, true}, {1e300, 0, true}, {5e12, 0, false}, {0.5, 1e300, false}, {0.5, 5e12, true}};
    // 5e12 s is 5e18 microseconds, which fits a signed 64-bit count (about 9.2e18), but the 1e19
    // of a trip there and back does not, and 1e300 s is far beyond it.
    for (auto& c : cases) {
        target().localRotation = 0;
        auto s = settings(TweenKind::LocalRotation, {90, 0, 0}, c.duration);
        s.ease = easingByName("Linear");
        s.delay = c.delay;
        s.yoyo = c.yoyo;
        engine().tweens().add(s);
        engine().runFrames(60);
        EXPECT_NEAR(target().localRotation, 0, 1e-3) << c.duration << " after " << c.delay;
        // The tween must still be waiting or moving, not taken for finished. It is then cleared so
        // that the next case counts only its own.
        EXPECT_EQ(engine().tweens().count(), 1u);
        engine().tweens().clear();
    }
}

TEST_F(TweensTest, ATweenEndsQuietlyWhenItsTargetGoes) {
    auto& tw = engine().tweens();
    auto s = settings(TweenKind::Fill, {0, 0, 0});
    s.id = "drain";
    bool completed = false;
    s.onComplete = [&] { completed = true; };
    tw.add(s);
    // The copy carries the same onComplete, so the one flag watches both tweens.
    auto held = s;
    held.id = "held";
    held.paused = true;
    tw.add(held);
    engine().runFrames(5);
    // Destroying the pivot takes the target with it. The 40 frames that follow outlast the tween's
    // 30, so a completion would have shown.
    target().parent()->destroy();
    engine().runFrames(40);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tw.exists("drain"));
    EXPECT_FALSE(tw.exists("held"));  // paused, but its target is gone all the same
    // Playing an id that is gone must do nothing and must not bring the tween back.
    tw.play("held");
    engine().runFrames(40);
    EXPECT_EQ(tw.count(), 0u);
}

TEST_F(TweensTest, ATweenAddedDuringAFrameBeginsOnTheNext) {
    auto& tw = engine().tweens();
    auto first = settings(TweenKind::LocalPosition, {1, 0, 0}, 1.0 / 60);
    // This runs while the frame is still updating tweens. Were the new one advanced in that same
    // frame, the scale would already be 3 at the first check.
    first.onComplete = [&] { tw.add(settings(TweenKind::Scale, {3, 3, 1}, 1.0 / 60)); };
    tw.add(first);
    engine().frame();
    EXPECT_EQ(target().localPosition.x, 1);
    EXPECT_EQ(target().localScale.x, 1);
    engine().frame();
    EXPECT_EQ(target().localScale.x, 3);
}

TEST(EasingTest, CurvesByPennerNameInEitherSpelling) {
    struct Case {
        const char* name;
        const char* same;
    } cases[] = {{"OutBounce", "easeOutBounce"}, {"InOutBack", "easeInOutBack"}, {"Linear", "linear"},
                 {"InElastic", "easeInElastic"}, {"OutQuad", "easeOutQuad"}};
    for (auto& c : cases) {
        EasingFunction a = easingByName(c.name), b = easingByName(c.same);
        ASSERT_NE(a, nullptr) << c.name;
        // Compares the functions themselves, so both spellings must lead to the same curve and not
        // just to a similar one.
        EXPECT_EQ(a, b) << c.same;
        EXPECT_NEAR(a(0), 0, 1e-4) << c.name;
        EXPECT_NEAR(a(1), 1, 1e-4) << c.name;
    }
    // 0.5 falls in the second arc of the bounce: 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625.
    EXPECT_NEAR(easingByName("OutBounce")(0.5f), 0.765625f, 1e-4);
    EXPECT_LT(easingByName("InBack")(0.3f), 0);  // overshoots below the start
    // Names are case-sensitive, and a family name without its In or Out is unknown.
    for (const char* unknown : {"Bouncy", "outbounce", "easeBounce", ""}) EXPECT_EQ(easingByName(unknown), nullptr) << unknown;
}

}  // namespace
}  // namespace velmora
