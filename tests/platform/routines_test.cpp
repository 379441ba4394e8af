/*
 * Drives Behaviour routines frame by frame and compares the notes they leave, each stamped with
 * its frame number, against an exact list. The fixture owns that list and every Runner it hands
 * out writes to it, so order across routines is checked along with timing. A routine runs up to
 * its first wait as soon as it is started, which is why the list is attached before a runner is
 * returned.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene/behaviour.h"

namespace velmora {
namespace {

// Runs the routine a test hands it and notes the frame of each step in the test's list.
class Runner : public Behaviour {
public:
    std::vector<std::string>* notes = nullptr;
    void note(const std::string& what) { notes->push_back(what + "@" + std::to_string(engine().frameCount())); }
    void run(Routine r) { startRoutine(std::move(r)); }

    // The text is taken by value because the coroutine keeps its parameters across the wait; a
    // reference to the caller's temporary would dangle by then.
    Routine waitThenNote(double seconds, std::string what) {
        co_await wait(seconds);
        note(what);
    }
    Routine inner() {
        note("inner begins");
        co_await wait(0.5);
        note("inner ends");
    }
    Routine outer() {
        note("outer begins");
        co_await inner();
        note("outer goes on");
        co_await wait(0);
        note("outer ends");
    }
    Routine noteForever(std::string what) {
        for (;;) {
            note(what);
            co_await wait(0);
        }
    }
    Routine stopsItself() {
        note("before stop");
        // Stopping does not cut the running body short: it carries on to the next co_await and
        // ends there, so the last note is never written.
        stopAllRoutines();
        co_await wait(0);
        note("after stop");
    }
};

// Destroys its target in its update on the given frame, before routines run in that frame.
class Destroyer : public Behaviour {
public:
    SceneObject* target = nullptr;
    std::uint64_t atFrame = 0;
    void update() override {
        if (engine().frameCount() == atFrame) target->destroy();
    }
};

class RoutinesTest : public EngineTest {
protected:
    Runner& runner(const std::string& name = "Runner") {
        auto* r = engine().create(name)->add<Runner>();
        r->notes = &notes_;
        return *r;
    }
    std::vector<std::string> notes_;
};

// Time counts whole microseconds, so a wait lands on the frame its seconds say, at 60 fps.
TEST_F(RoutinesTest, AWaitResumesOnTheFirstFrameItsTimeHasPassed) {
    struct Case {
        double seconds;
        // Whole frames until the wake: 0.02 s is 1.2 frames at 60 fps, so 2, while zero and
        // negative waits still cost one.
        int frames;
    } cases[] = {{0, 1}, {-1, 1}, {1.0 / 60, 1}, {0.01, 1}, {0.02, 2}, {0.5, 30}, {1.0, 60}, {2.5, 150}};
    for (auto& c : cases) {
        Runner& r = runner();
        engine().runFrames(7);  // start away from zero
        const auto startFrame = engine().frameCount();
        r.run(r.waitThenNote(c.seconds, "woke"));
        // The two spare frames would expose a late or repeated wake.
        engine().runFrames(c.frames + 2);
        EXPECT_EQ(notes_, std::vector<std::string>{"woke@" + std::to_string(startFrame + c.frames)}) << c.seconds;
        notes_.clear();
    }
}

TEST_F(RoutinesTest, ANestedRoutineRunsToItsEndInsideTheOuterOne) {
    Runner& r = runner();
    r.run(r.outer());
    EXPECT_EQ(notes_, (std::vector<std::string>{"outer begins@0", "inner begins@0"}));  // at once, up to the first wait
    engine().runFrames(32);
    EXPECT_EQ(notes_, (std::vector<std::string>{"outer begins@0", "inner begins@0", "inner ends@30", "outer goes on@30",
                                                 "outer ends@31"}));
    EXPECT_EQ(engine().routines().running(), 0u);
}

TEST_F(RoutinesTest, RoutinesEndUnresumedWhenTheirObjectIsDestroyed) {
    Runner& doomed = runner("Doomed");
    doomed.run(doomed.noteForever("tick"));
    doomed.run(doomed.outer());
    auto* destroyer = engine().create("Destroyer")->add<Destroyer>();
    destroyer->target = &doomed.object();
    destroyer->atFrame = 3;
    // Forty frames go well past frame 30, where the inner wait would have ended had the routine
    // survived.
    engine().runFrames(40);
    EXPECT_EQ(notes_, (std::vector<std::string>{"tick@0", "outer begins@0", "inner begins@0", "tick@1", "tick@2"}));
    EXPECT_EQ(engine().routines().running(), 0u);
}

TEST_F(RoutinesTest, StoppingFromInsideARoutineEndsItAtItsNextWait) {
    Runner& r = runner();
    r.run(r.noteForever("other"));
    r.run(r.stopsItself());
    engine().runFrames(3);
    EXPECT_EQ(notes_, (std::vector<std::string>{"other@0", "before stop@0"}));
    EXPECT_EQ(engine().routines().running(), 0u);
}

}  // namespace
}  // namespace velmora
