#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../platform/scratch_folder.h"
#include "harness/art_sets.h"
#include "harness/harness.h"
#include "platform/art/resources.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// An installed game on a player's machine has only the art it carries (share/velmora/art): no
// per-user emoji sets, as a build tree has. Here a data root laid out as the install lays it out,
// over the art this build copied for the install, with the per-user folder empty.
class InstalledArt : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path carried = VELMORA_ART_COPY;
        fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "scenes", root_.path() / "scenes");
        fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "assets", root_.path() / "assets");
        fs::create_directory_symlink(carried, root_.path() / "art");
        if (const char* was = std::getenv("XDG_DATA_HOME")) userData_ = was;
        setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
        HarnessOptions options;
        options.dataRoot = root_.path();
        harness_.emplace(options);
    }
    void TearDown() override {
        harness_.reset();
        if (userData_) setenv("XDG_DATA_HOME", userData_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }
    Resources& art() { return harness_->engine().resources(); }
    // Whether this build had the set to copy (tools/setup.sh installs both).
    static bool carries(const char* set) { return fs::exists(fs::path(VELMORA_ART_COPY) / set / "LICENSE"); }

private:
    ScratchFolder root_, home_;
    std::optional<std::string> userData_;
    std::optional<Harness> harness_;
};

// A player may type any emoji of the set in her name, so the install carries the whole 256 px set,
// not only the pictures the scenes name: none of these is in the emoji table.
TEST_F(InstalledArt, EmojiTypedInANameShowTheirPicture) {
    if (!carries(art_sets::kRasterSetName)) GTEST_SKIP() << "this build had no 256 px set to copy";
    for (const std::u32string typed : {U"\U0001F984", U"\U0001F496", U"\U0001F44D\U0001F3FD",
                                       U"\U0001F469\u200D\U0001F3A4", U"\u2764\uFE0F\u200D\U0001F525"}) {
        const CharPicture picture = art().emojiFor(typed, 40);
        EXPECT_TRUE(picture.image) << "U+" << std::hex << static_cast<unsigned>(typed[0]) << " would show as a box";
        EXPECT_EQ(picture.length, typed.size()) << "U+" << std::hex << static_cast<unsigned>(typed[0]);
    }
}

// Art drawn larger than the 256 px set (the spa chooser's face of the girl, the quiz's answers, the
// portraits) comes from the vector edition the install carries: crisp, and in the same skin tone
// as the rest of her art, not the 256 px set's picture stretched.
TEST_F(InstalledArt, LargeArtIsDrawnFromTheVectorEdition) {
    if (!carries(art_sets::kVectorSetName)) GTEST_SKIP() << "this build had no vector set to copy";
    for (const char* path : {"Spa_character/body/Aurora", "Spa_character/body/Bella", "Spa_character/body/Cleo",
                             "Aurora", "Thermometer"})
        EXPECT_TRUE(art().sharpensWhenLarger(path)) << path << " would be stretched from 256 px";
}

}  // namespace
}  // namespace velmora
