/*
 * Works out the folders and files of the emoji art from the environment and a given data root.
 * Lookups return nothing when the path does not exist, while the folders meant for writing are
 * returned unchecked.
 */
#include "harness/art_sets.h"

#include <cstdlib>
#include <string>

namespace velmora::art_sets {
namespace {

namespace fs = std::filesystem;

// Passing an error code keeps exists() from throwing; a path that cannot be examined counts as
// absent.
std::optional<fs::path> existing(std::optional<fs::path> path) {
    std::error_code ignored;
    if (path && fs::exists(*path, ignored)) return path;
    return std::nullopt;
}

std::optional<fs::path> under(const char* part) {
    auto base = root();
    if (!base) return std::nullopt;
    return *base / part;
}

}  // namespace

std::optional<fs::path> root() {
    // A variable set to an empty string counts as unset, so the next choice is tried.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/velmora";
    return std::nullopt;
}

std::optional<fs::path> rasterEmojiDir(const fs::path& dataRoot) {
    if (auto installed = existing(dataRoot / "art" / kRasterSetName)) return installed;
    return existing(under("npm/node_modules/@lobehub/fluent-emoji-3d/assets"));
}

std::optional<fs::path> vectorIconsFile() { return existing(under("npm/node_modules/@iconify-json/fluent-emoji/icons.json")); }

// Not checked for existence, so a caller can create it. The name ends in fluent-emoji-1.2.7, so
// another version gets another folder.
std::optional<fs::path> preparedVectorDir() {
    auto dir = under("vector-emoji");
    if (!dir) return std::nullopt;
    return *dir / (std::string(kVectorSetName) + "-" + kVectorVersion);
}

std::optional<fs::path> vectorEmojiDir(const fs::path& dataRoot) {
    if (auto installed = existing(dataRoot / "art" / kVectorSetName)) return installed;
    return existing(preparedVectorDir());
}

std::optional<fs::path> cacheDir() { return under("art-cache"); }

}  // namespace velmora::art_sets
