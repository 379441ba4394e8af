#pragma once
#include <filesystem>

#include "platform/core/log.h"

namespace velmora {

// Writes the paper doll's art into `out` from the cuts under `svgDir`: each girl's body, eyelids,
// hair and brows (Doll/, coloured as Doll/girls.json says), the masks of the makeup paint layers,
// and every wardrobe item as a worn sprite on its doll layer and an icon of the same name
// (Wardrobe/, as Wardrobe/wardrobe.json says). Every file is an SVG the game draws at the size it
// shows it; each worn sprite covers exactly its layer's area of the doll's sheet.
bool drawDoll(const std::filesystem::path& out, const std::filesystem::path& svgDir, Log& log);

}  // namespace velmora
