#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/art/folder_listing.h"
#include "scratch_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Sprites are found through the listing instead of a stat per file, so it must answer as the
// stat did: regular files and links to them are there, anything else is not.
TEST(FolderListingTest, FindsWhatAStatWouldFind) {
    ScratchFolder folder;
    const fs::path icons = folder.path() / "Icons";
    fs::create_directories(icons / "dress (1).svg");  // a folder with a picture's name
    std::ofstream(icons / "dress (2).svg") << "<svg/>";
    fs::create_symlink(icons / "dress (2).svg", icons / "dress (3).svg");
    fs::create_symlink(icons / "gone.svg", icons / "dress (4).svg");

    const struct {
        fs::path file;
        bool found;
    } cases[] = {
        {icons / "dress (2).svg", true},
        {icons / "dress (3).svg", true},   // a link to a file
        {icons / "dress (1).svg", false},  // a folder
        {icons / "dress (4).svg", false},  // a link to nothing
        {icons / "dress (2).png", false},
        {icons / "Dress (2).svg", false},
        {folder.path() / "Missing" / "dress (2).svg", false},
    };
    FolderListing listing;
    for (const auto& c : cases) EXPECT_EQ(listing.hasFile(c.file), c.found) << c.file;
}

}  // namespace
}  // namespace velmora
