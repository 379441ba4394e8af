#include "harness/scene_check.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../platform/scratch_folder.h"
#include "harness/game.h"

namespace velmora {
namespace {

// The checker reads the fixture's scene as the game would and names each text drawn too small,
// counting the scale of its card; a piece that pops in counts at full size.
TEST(SceneCheck, ReportsTextDrawnUnder27ReferencePixels) {
    ScratchFolder folder;
    EngineOptions options;
    options.echoLog = false;
    options.dataDir = folder.path();
    options.scenesDir = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/fixtures/small_text";
    auto engine = makeGameEngine(options);
    std::ostringstream out;
    EXPECT_EQ(checkScenes(*engine, out), 2);
    EXPECT_EQ(out.str(),
              "signs.json: Canvas/Fine_print: text drawn at 20 px, under 27\n"
              "signs.json: Canvas/Shrunk/Label: text drawn at 24 px, under 27\n");
}

}  // namespace
}  // namespace velmora
