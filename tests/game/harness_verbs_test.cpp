#include <gtest/gtest.h>

#include <sstream>

#include "harness/scenario.h"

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

}  // namespace
}  // namespace velmora
