/*
 * Checks on which frame a requested scene change takes effect and what disappears with the old
 * scene. The fixture writes two one-object scenes and starts in scene 0; a Changer then asks for
 * the other one from its update, and the tests step frames while watching the scene index. The
 * same class can also run an endless ticking routine, which shows whether an object's routines
 * outlive the change.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene/behaviour.h"

namespace velmora {
namespace {

// Asks for a scene change from its update on a given frame; notes each frame its routine runs.
class Changer : public Behaviour {
public:
    std::uint64_t atFrame = 0;
    int index = -1;
    std::string name;
    bool async = false;
    std::vector<std::uint64_t>* ticks = nullptr;
    void start() override {
        if (ticks) startRoutine(tick());
    }
    void update() override {
        // An exact match makes each changer ask once; a frame number already past means it never
        // asks.
        if (engine().frameCount() != atFrame) return;
        // A name takes precedence, and the index counts only when the name is empty.
        if (name.empty()) engine().loadScene(index, async);
        else engine().loadScene(name, async);
    }
    Routine tick() {
        for (;;) {
            ticks->push_back(engine().frameCount());
            co_await wait(0);
        }
    }
    static void describe(Description<Changer>&) {}
};

class SceneChangeTest : public EngineTest {
protected:
    void SetUp() override {
        write("scenes.json", R"({"scenes": [{"index": 0, "name": "Home", "file": "home.json"},
                                            {"index": 1, "name": "Kitchen", "file": "kitchen.json"}]})");
        write("home.json", R"({"objects": [{"name": "Home_marker"}]})");
        write("kitchen.json", R"({"objects": [{"name": "Kitchen_marker"}]})");
        engine().loadScene(0);
        // The load is only a request until a frame has run, so the index is checked after one.
        engine().frame();
        ASSERT_EQ(engine().sceneIndex(), 0);
    }
    Changer& changer() { return *engine().create("Changer")->add<Changer>(); }
};

TEST_F(SceneChangeTest, AChangeAskedInAFrameAppliesAtItsEndOrTheNextOnesWhenAsync) {
    struct Case {
        int index;
        const char* name;
        bool async;
        // The order of the cases matters: targets alternate 1, 0, 1, 0 from a start in scene 0, so
        // each case really leaves the scene it is in.
        int framesLate;
    } cases[] = {{1, "", false, 0}, {0, "Home", false, 0}, {1, "", true, 1}, {0, "Home", true, 1}};
    for (auto& c : cases) {
        const int from = engine().sceneIndex();
        Changer& ch = changer();
        // With the count at 10 the request falls in frame 12. A plain change shows once frame 12
        // is over, an async one after frame 13, and the check one frame earlier must still see the
        // old scene.
        ch.atFrame = engine().frameCount() + 2;
        ch.index = c.index;
        ch.name = c.name;
        ch.async = c.async;
        engine().runFrames(1 + c.framesLate);
        EXPECT_EQ(engine().sceneIndex(), from) << c.index << c.name << c.async;
        engine().frame();
        EXPECT_EQ(engine().sceneIndex(), c.index) << c.index << c.name << c.async;
    }
}

TEST_F(SceneChangeTest, TheOldScenesRoutinesAndTweensRunNothingMore) {
    std::vector<std::uint64_t> sceneTicks, keptTicks;
    Changer& ch = changer();
    ch.ticks = &sceneTicks;
    ch.index = 1;
    const auto changeFrame = ch.atFrame = engine().frameCount() + 3;
    // It hangs under the persistent root, so the change leaves it alive. Its atFrame stays 0, a
    // frame already past, so it ticks without asking for a scene.
    Changer* kept = engine().create("Kept", engine().persistentRoot())->add<Changer>();
    kept->ticks = &keptTicks;
    TweenSettings slide;
    slide.target = engine().find("Home_marker")->ref();
    slide.to = {100, 0, 0};
    // One second is 60 frames, so the 70 frames run after the change would complete this tween if
    // it were still alive.
    slide.duration = 1;
    bool completed = false;
    slide.onComplete = [&] { completed = true; };
    engine().tweens().add(slide);

    engine().runFrames(3);  // the change applies at the end of the third
    ASSERT_EQ(engine().sceneIndex(), 1);
    const auto lastSceneTick = sceneTicks.back();
    engine().runFrames(70);
    EXPECT_EQ(sceneTicks.back(), lastSceneTick);
    // The routine still ticks in the frame of the change, because the scene is swapped only at
    // that frame's end.
    EXPECT_EQ(lastSceneTick, changeFrame);
    EXPECT_EQ(keptTicks.back(), engine().frameCount());
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine().tweens().count(), 0u);
    EXPECT_EQ(engine().find("Home_marker", nullptr, false), nullptr);
}

// A harness or scenario asks between frames: the next frame counts as the one it was asked in.
// Off until Engine::requestScene counts frame ends instead of frame numbers.
TEST_F(SceneChangeTest, AChangeAskedBetweenFramesCountsFromTheNextFrame) {
    struct Case {
        bool async;
        int framesLate;
    } cases[] = {{false, 0}, {true, 1}};
    for (auto& c : cases) {
        const int from = engine().sceneIndex();
        engine().loadScene(1 - from, c.async);
        engine().runFrames(c.framesLate);
        EXPECT_EQ(engine().sceneIndex(), from) << c.async;
        engine().frame();
        EXPECT_EQ(engine().sceneIndex(), 1 - from) << c.async;
    }
}

}  // namespace
}  // namespace velmora
