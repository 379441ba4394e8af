#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "harness/press_check.h"
#include "harness/scenario.h"
#include "platform/input/pointer.h"

namespace velmora {
namespace {

// A verb whose first press changes the scene (Play opens the Loading scene one frame after its
// tap) runs to its end on what it measured before the press, reading nothing of the old scene.
TEST(HarnessVerbs, APressThatChangesTheSceneEndsTheVerbCleanly) {
    for (const char* verb : {"rub \"Play_btn\" over \"Settings_btn\" for 0.5",
                             "drag \"Play_btn\" to \"Settings_btn\" in 0.5",
                             "press \"Play_btn\"",
                             "tap \"Play_btn\""}) {
        Harness h;
        std::ostringstream out;
        ScenarioRunner runner(h, out);
        for (const char* line : {"scene 1", "tap \"Play_btn\"", verb, "release", "frames 2"})
            EXPECT_TRUE(runner.runLine(line, "t:1")) << verb << ": " << out.str();
        EXPECT_EQ(h.engine().sceneName(), "Loading") << verb;
    }
}

// A rub moves the finger as a player's would: from the press across the screen to the target and
// over it, never further in one frame than a quick swipe goes, and it ends over the target.
TEST(HarnessVerbs, ARubMovesTheFingerInBoundedStepsAndEndsOverItsTarget) {
    for (const double seconds : {0.1, 4.0}) {
        Harness h;
        h.openScene(1);
        SceneObject* target = h.resolve("Settings_btn");
        ASSERT_NE(target, nullptr);
        std::vector<Vec2> held;
        Engine& e = h.engine();
        e.addFrameHook([&] {
            if (e.pointer().isDown()) held.push_back(e.pointer().position());
        });
        const Vec2 press{1900, 1060};
        h.rubOver(press, *target, seconds);
        const float reach = Harness::kFingerSpeed * static_cast<float>(e.stepUs() / 1e6);
        Vec2 last = press;
        for (const Vec2 p : held) {
            EXPECT_LE(std::hypot(p.x - last.x, p.y - last.y), reach + 0.01f) << seconds << " s rub";
            last = p;
        }
        const ScreenBox box = screenBoxOf(e, *target);
        EXPECT_TRUE(last.x >= box.min.x && last.x <= box.max.x && last.y >= box.min.y && last.y <= box.max.y)
            << seconds << " s rub ends at " << last.x << ", " << last.y;
    }
}

}  // namespace
}  // namespace velmora
