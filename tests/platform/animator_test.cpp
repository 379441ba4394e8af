/*
 * Checks the animator by loading small JSON scenes into a fresh engine, stepping it a known number
 * of 1/60 s frames and reading what changed. Two effects are watched: the sprite, position and
 * colour of the Clock object, and the texts its events send to the Recorder on the Listener
 * object. A test that plays a state loads first, spends one frame on starting the default state,
 * and counts time from there. Errors still in the engine's log at teardown fail the test as well.
 */
#include "platform/motion/animator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine_fixture.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/scene/scene_loader.h"

namespace velmora {
namespace {

// A behaviour whose handlers write down what the animation asked of them.
class Recorder : public Behaviour {
public:
    std::vector<std::string> notes;
    void note(const std::string& text) { notes.push_back(text); }
    void hit() { notes.push_back("hit"); }
    // An event's call names a handler by the text registered here, after the dot, as in
    // Recorder.note. A name that is not registered is a load fault, which the "nope" case below
    // relies on.
    static void describe(Description<Recorder>& d) {
        d.handler("note", &Recorder::note).handler("hit", &Recorder::hit);
    }
};

// A headless strict engine and a scene piece written for the test: "Listener" carries the
// Recorder, "Clock" the sprite and the animator under test.
class AnimatorTest : public EngineTest {
protected:
    void prepare(Engine& e) override { e.registry().add<Recorder>("Recorder"); }

    // Loads the clock with these components; returns the loader's fault or "".
    std::string load(const std::string& clockComponents) {
        // The argument is pasted in as raw JSON, so it must be one complete object; the tail
        // closes Clock, the object list and the root. Each call replaces the engine, so references
        // taken from animator() or notes() earlier are dead afterwards.
        return loadPiece(R"({"objects": [
            {"name": "Listener", "behaviours": [{"class": "Recorder"}]},
            {"name": "Clock", "components": )" + clockComponents + "}]}");
    }

    // Dereferences without a check, so it needs a loaded Clock that has an animator; the tests
    // assert an empty fault first, which leaves the test at once if loading failed.
    Animator& animator() { return *engine_->find("Clock")->get<Animator>(); }
    const std::vector<std::string>& notes() { return engine_->find("Listener")->get<Recorder>()->notes; }
    std::string shownSprite() { return spriteName(engine_->find("Clock")->get<SpriteRenderer>()->sprite); }

};

// Three frames at 10 a second make a 0.3 s state: a from 0 s, b from 0.1 s, c from 0.2 s. The
// first event is placed by frame, 2 / 10 = 0.2 s, the second by time, exactly at the end. The
// empty sprite component is needed because frames without a sprite or image are a load fault.
constexpr const char* kThreeFrames = R"({"sprite": {}, "animator": {"default": "tick", "states": {"tick": {
    "frames": ["Clock/a", "Clock/b", "Clock/c"], "fps": 10,
    "events": [{"frame": 2, "call": "Recorder.note", "text": "last frame"},
               {"time": 0.3, "call": "Recorder.note", "text": "end"}]}}}})";

TEST_F(AnimatorTest, FrameSequenceShowsTheFrameOfTheTimeAndHoldsTheLastAtTheEnd) {
    ASSERT_EQ(load(kThreeFrames), "");
    engine_->runFrames(1);  // starts the default state
    const struct {
        int frames;  // since the start, 1/60 s each
        const char* sprite;
    } cases[] = {{0, "a"}, {5, "a"}, {6, "b"}, {11, "b"}, {12, "c"}, {17, "c"}, {60, "c"}};
    // The cases hold totals, so each step runs only the difference and the list must stay in
    // rising order. Going from 5 to 6 runs one frame and reaches 6/60 = 0.1 s, where b begins.
    int run = 0;
    for (auto& c : cases) {
        engine_->runFrames(c.frames - run);
        run = c.frames;
        EXPECT_EQ(shownSprite(), c.sprite) << "after " << c.frames << " frames";
    }
}

TEST_F(AnimatorTest, SinglePassEndsAndFiresItsLastFrameEventsOnce) {
    ASSERT_EQ(load(kThreeFrames), "");
    engine_->runFrames(1);
    EXPECT_TRUE(animator().isPlaying());
    engine_->runSeconds(2);
    EXPECT_EQ(notes(), (std::vector<std::string>{"last frame", "end"}));
    EXPECT_FALSE(animator().isPlaying());
    EXPECT_EQ(animator().currentState(), "tick");
    EXPECT_FLOAT_EQ(animator().normalizedTime(), 1);
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsInOrderOnEveryPass) {
    // The events are listed latest first, so the expected order comes from their times and not
    // from the file. The one at 0.5 s sits exactly on the wrap and must be neither skipped nor
    // fired twice.
    ASSERT_EQ(load(R"({"animator": {"default": "blink", "states": {"blink": {"length": 0.5, "loop": true,
        "events": [{"time": 0.5, "call": "Recorder.note", "text": "b"},
                   {"time": 0.1, "call": "Recorder.note", "text": "a"}]}}}})"),
              "");
    engine_->runFrames(1);
    engine_->runSeconds(1.5);
    EXPECT_EQ(notes(), (std::vector<std::string>{"a", "b", "a", "b", "a", "b"}));
    EXPECT_TRUE(animator().isPlaying());
}

TEST_F(AnimatorTest, KeysMoveAndFadeTheObjectBetweenThem) {
    ASSERT_EQ(load(R"({"sprite": {}, "animator": {"default": "in", "states": {"in": {"keys": [
        {"time": 0, "position": [0, 0], "alpha": 1}, {"time": 1, "position": [2, 4], "alpha": 0}]}}}})"),
              "");
    engine_->runFrames(1);
    // 30 frames are 0.5 s, halfway between the keys: position (1, 2) and alpha 0.5. The tolerance
    // absorbs the rounding of summed frame steps.
    engine_->runFrames(30);
    SceneObject& clock = *engine_->find("Clock");
    EXPECT_NEAR(clock.localPosition.x, 1, 1e-3);
    EXPECT_NEAR(clock.localPosition.y, 2, 1e-3);
    EXPECT_NEAR(clock.get<SpriteRenderer>()->color.a(), 0.5, 1e-3);
}

TEST_F(AnimatorTest, SwitchedOffAndOnItStartsItsDefaultStateOver) {
    ASSERT_EQ(load(kThreeFrames), "");
    // One frame to start and six to reach 0.1 s, so b is showing and neither event is due yet.
    engine_->runFrames(1 + 6);
    animator().enabled = false;
    // Half a second would carry a running state past its 0.3 s end, so b and the empty notes prove
    // that time stood still.
    engine_->runFrames(30);
    EXPECT_EQ(shownSprite(), "b");  // frozen, not running on
    EXPECT_TRUE(notes().empty());
    animator().enabled = true;
    engine_->runFrames(1);
    EXPECT_EQ(shownSprite(), "a");
    engine_->runSeconds(1);
    EXPECT_EQ(notes(), (std::vector<std::string>{"last frame", "end"}));
}

TEST_F(AnimatorTest, ObjectDestroyedMidStateStopsQuietly) {
    ASSERT_EQ(load(kThreeFrames), "");
    // Stops at 0.05 s, before the first event at 0.2 s, so a note could only come from an
    // animation that outlived its object.
    engine_->runFrames(1 + 3);
    engine_->find("Clock")->destroy();
    engine_->runSeconds(1);
    EXPECT_EQ(engine_->find("Clock", nullptr, false), nullptr);
    EXPECT_TRUE(notes().empty());
}

TEST_F(AnimatorTest, FaultsNameTheObjectAndWhatIsWrong) {
    const struct {
        const char* components;
        const char* fault;
    } cases[] = {
        {R"({"animator": {"states": {"s": {"length": 1, "speed": 2}}}})", "unknown key \"speed\""},
        {R"({"animator": {"default": "idle", "states": {"s": {"length": 1}}}})", "no state \"idle\""},
        {R"({"animator": {"states": {"s": {"length": 1, "events": [{"time": 1, "call": "Recorder.nope"}]}}}})",
         "has no handler \"nope\""},
        {R"({"animator": {"states": {"s": {"length": 1, "events": [{"time": 2, "call": "Recorder.hit"}]}}}})",
         "after the state's length"},
        {R"({"animator": {"states": {"s": {"frames": ["Clock/a"]}}}})", "no sprite or image"},
        {R"({"animator": {"states": {"s": {}}}})", "needs frames, keys, events or a length"},
    };
    // Every case gets its own engine through load. The fault must carry both the path to the
    // component and the specific cause.
    for (auto& c : cases) {
        const std::string fault = load(c.components);
        EXPECT_NE(fault.find("piece.json: Clock: animator"), std::string::npos) << fault;
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

}  // namespace
}  // namespace velmora
