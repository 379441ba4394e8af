#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/scratch_folder.h"
#include "harness/art_sets.h"
#include "harness/harness.h"
#include "platform/resources.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// An installed game reads its emoji from the art it carries (share/velmora/art), never from the
// per-user set a build tree uses. A player may type any emoji of the set in her name, so what the
// build copies for the install must draw those too, not only the pictures the scenes name.
TEST(InstalledArt, EmojiTypedInANameShowTheirPictureFromTheArtTheGameCarries) {
    const fs::path carried = VELMORA_ART_COPY;
    if (!fs::exists(carried / art_sets::kRasterSetName)) GTEST_SKIP() << "this build had no emoji set to copy";
    // A data root laid out as the install lays it out.
    ScratchFolder root;
    fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "scenes", root.path() / "scenes");
    fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "assets", root.path() / "assets");
    fs::create_directory_symlink(carried, root.path() / "art");
    HarnessOptions options;
    options.dataRoot = root.path();
    Harness h(options);
    Resources& art = h.engine().resources();
    // None of these is in the emoji table.
    for (const std::u32string typed : {U"\U0001F984", U"\U0001F496", U"\U0001F44D\U0001F3FD",
                                       U"\U0001F469\u200D\U0001F3A4", U"\u2764\uFE0F\u200D\U0001F525"}) {
        const CharPicture picture = art.emojiFor(typed, 40);
        EXPECT_TRUE(picture.image) << "U+" << std::hex << static_cast<unsigned>(typed[0]) << " would show as a box";
        EXPECT_EQ(picture.length, typed.size()) << "U+" << std::hex << static_cast<unsigned>(typed[0]);
    }
}

}  // namespace
}  // namespace velmora
