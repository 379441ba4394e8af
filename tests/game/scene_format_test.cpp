#include "harness/scene_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../platform/scratch_folder.h"

namespace velmora {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests/fixtures/layout";

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

// A scene written on two long lines is reported, rewritten object by object (long lines broken
// into one property per line), holds the same data afterwards, and then passes the check.
TEST(SceneLayout, TheCheckerReportsAFileOutOfLayoutAndTheFormatterMendsIt) {
    ScratchFolder folder;
    const auto file = folder.path() / "shelf.json";
    std::filesystem::copy_file(kFixtures / "messy.json", file);
    std::ostringstream check;
    EXPECT_EQ(checkSceneLayout(folder.path(), check), 1);
    EXPECT_EQ(check.str(), "shelf.json: not in the scene layout (velmora --format-scenes rewrites it)\n");

    std::ostringstream log;
    EXPECT_EQ(formatSceneFiles(folder.path(), log), 0);
    EXPECT_EQ(read(file), read(kFixtures / "tidy.json"));
    EXPECT_EQ(nlohmann::ordered_json::parse(read(file)), nlohmann::ordered_json::parse(read(kFixtures / "messy.json")));

    std::ostringstream again;
    EXPECT_EQ(checkSceneLayout(folder.path(), again), 0) << again.str();
    EXPECT_EQ(formatSceneFiles(folder.path(), again), 0);
    EXPECT_EQ(again.str(), "");  // nothing left to rewrite
}

TEST(SceneLayout, AFileThatIsNotJsonIsReportedAndLeftAlone) {
    ScratchFolder folder;
    const auto file = folder.path() / "broken.json";
    std::ofstream(file) << "{\"name\": ";
    std::ostringstream out;
    EXPECT_EQ(formatSceneFiles(folder.path(), out), 1);
    EXPECT_EQ(read(file), "{\"name\": ");
    EXPECT_NE(out.str().find("broken.json: cannot read the scene file"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace velmora
