#include <gtest/gtest.h>

#include "harness/harness.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"

namespace velmora {
namespace {

// The scenario hub_unlocks.txt follows the button home; this checks what it does in the frame
// it is pressed, before the scene change takes its sound away.
TEST(HomeButton, PlaysItsSoundAndTurnsTheMenuMusicOn) {
    Harness h;
    h.openScene("Subselection");
    h.resolve("Home_btn")->get<Button>()->click();
    EXPECT_TRUE(h.playing(*h.resolve("Home_sound")));
    EXPECT_EQ(h.record("Scene_name").value_or(""), "home");
    EXPECT_EQ(h.engine().prefs().getInt("sound1"), 1);
    h.frames(1);
    EXPECT_EQ(h.engine().sceneIndex(), 2);
    EXPECT_TRUE(h.failures().empty()) << h.failures().front();
}

}  // namespace
}  // namespace velmora
