#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "character/doll_layers.h"
#include "character/wardrobe.h"
#include "platform/core/log.h"

namespace velmora {

// Writes the paper doll's art into `out` from the cuts under `svgDir`: each girl's body, eyelids,
// hair and brows (Doll/, coloured as Doll/girls.json says), the masks of the makeup paint layers,
// and every wardrobe item as a worn sprite on its doll layer and an icon of the same name
// (Wardrobe/, as Wardrobe/wardrobe.json says). Every file is an SVG the game draws at the size it
// shows it; each worn sprite covers exactly its layer's area of the doll's sheet.
bool drawDoll(const std::filesystem::path& out, const std::filesystem::path& svgDir, Log& log);

// The steps the doll's art is made of, for the scenes that dress her in wardrobes of their own.
using Colours = std::map<std::string, std::string>;
namespace cuts {
// What a cut draws: everything inside its <svg> element.
std::optional<std::string> drawing(const std::filesystem::path& cut, Log& log);
// Fills every {name} of the text from the colours.
std::optional<std::string> coloured(std::string text, const Colours& colours, const std::string& what, Log& log);
// The drawing framed to one part of the doll's sheet, drawn at `w`×`h`.
std::string framed(const std::string& inside, const doll::Area& box, float w, float h);
bool write(const std::filesystem::path& file, const std::string& svg, Log& log);
// A girl's colours as Doll/girls.json under `dollDir` gives them.
std::optional<Colours> girlColours(const std::filesystem::path& dollDir, const char* girl, Log& log);
// Every item of the categories, worn and as an icon, cut as the table file says (its cuts lie
// beside it); `layerOf` gives the doll layer each category is worn on.
bool drawCategories(const std::filesystem::path& out, const std::filesystem::path& tableFile,
                    std::span<const doll::Category> categories, const doll::Layer* (*layerOf)(std::string_view), Log& log);
}  // namespace cuts

}  // namespace velmora
