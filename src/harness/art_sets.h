#pragma once
#include <filesystem>
#include <optional>

namespace velmora {

// Where the emoji art lives on this machine. tools/setup.sh installs both editions of the set with
// npm under the per-user data folder ($XDG_DATA_HOME/velmora, else ~/.local/share/velmora); an
// installed game carries the pictures it uses in its data root, under art/<set>/, which come first.
// What the game draws from SVG is kept in the per-user folder too. The one place that knows these
// folders: the game, the set-up step (`velmora --prepare-art`) and the install's copy step.
namespace art_sets {

// The vector set's npm version; tools/setup.sh installs the same one.
inline constexpr const char* kVectorVersion = "1.2.7";

// The per-user folder everything below lives in; none without a home folder.
std::optional<std::filesystem::path> root();
// The folder under an installed data root's art/ that holds each edition.
inline constexpr const char* kRasterSetName = "fluent-emoji-3d";
inline constexpr const char* kVectorSetName = "fluent-emoji";

// The 256 px set: one <code points>.webp a picture (the data root's copy, else the per-user set).
std::optional<std::filesystem::path> rasterEmojiDir(const std::filesystem::path& dataRoot);
// The vector set as npm installs it: every picture's SVG body in one JSON file.
std::optional<std::filesystem::path> vectorIconsFile();
// Where `velmora --prepare-art` puts the pictures the game uses, taken out of that file, one
// <name>.svg each; its name carries the set's version.
std::optional<std::filesystem::path> preparedVectorDir();
// The vector set the game reads: the data root's copy, else the prepared one.
std::optional<std::filesystem::path> vectorEmojiDir(const std::filesystem::path& dataRoot);
// Pictures drawn from SVG, one PNG per picture and size.
std::optional<std::filesystem::path> cacheDir();

}  // namespace art_sets
}  // namespace velmora
