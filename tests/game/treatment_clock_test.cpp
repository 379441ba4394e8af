/*
 * Runs a treatment clock on a small hand-built scene, once plain and once rocking, and samples it
 * while it ticks, after it ends and a little later. The fixture builds the objects and packs
 * references to them into a TreatmentClock; Runner awaits the treatment as a routine and raises a
 * flag that the test reads once enough time has passed.
 */
#include <gtest/gtest.h>

#include "activities/spa/treatment_clock.h"
#include "harness/harness.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

struct Runner : Behaviour {
    bool done = false;
    Routine run(TreatmentClock how) {
        co_await runTreatment(std::move(how));
        // Reached only when the awaited treatment has finished, so a stalled one leaves the flag
        // false.
        done = true;
    }
    void begin(TreatmentClock how) { startRoutine(run(std::move(how))); }
};

// The overlay, the clock and its two places, built as a spa scene holds them.
struct ClockFixture {
    Harness h;
    SceneObject *dull, *clock, *in, *out;
    Runner* runner;
    int ticking = 0;

    ClockFixture() {
        dull = h.engine().create("Dull_screen");
        dull->localScale = {0, 0, 1};
        for (int i = 0; i < 5; ++i) h.engine().create("fx" + std::to_string(i), dull);
        clock = h.engine().create("Clock");
        h.engine().create("Hand", clock);
        // Same spot as Clock_ref (1) and five units above Clock_ref, so y going 8, 3, 8 shows both
        // moves.
        clock->localPosition = {6, 8, 0};
        in = h.engine().create("Clock_ref");
        in->localPosition = {6, 3, 0};
        out = h.engine().create("Clock_ref (1)");
        out->localPosition = {6, 8, 0};
        runner = h.engine().create("Runner")->add<Runner>();
        h.frames(1);
    }
    TreatmentClock how(bool rock) {
        // The callback captures this fixture, which must therefore outlive the running routine.
        return {dull->ref(), clock->ref(), in->ref(), out->ref(), {}, 0, rock, [this] { ++ticking; }};
    }
};

TEST(TreatmentClock, DimsTicksForItsTimeAndLeavesTheSceneAsItFoundIt) {
    for (bool rock : {false, true}) {
        SCOPED_TRACE(rock ? "rocking" : "plain");
        ClockFixture f;
        f.runner->begin(f.how(rock));
        f.h.wait(1.2);
        EXPECT_EQ(f.dull->localScale.x, 1) << "dimmed while it ticks";
        EXPECT_NEAR(f.clock->position().y, 3, 1e-3) << "the clock stands in view";
        EXPECT_EQ(f.ticking, 1) << "the fades start once, with the ticking";
        // Brings the total to 10.2 s, by which the whole treatment must have ended.
        f.h.wait(9);
        ASSERT_TRUE(f.runner->done);
        EXPECT_EQ(f.dull->localScale.x, 0);
        EXPECT_NEAR(f.clock->position().y, 8, 1e-3) << "the clock left";
        // A rock that kept running would tilt the clock again after it was set straight.
        f.h.wait(2);
        EXPECT_EQ(f.clock->localRotation, 0);
    }
}

}  // namespace
}  // namespace velmora
