#pragma once
#include <filesystem>

#include "platform/core/log.h"

namespace velmora {

// Writes the trendy dress-up's art into `out`: every item of its racks worn and as an icon, and
// the plain frock and shoes she wears before she picks, cut as Wardrobe/trendy.json says.
bool drawTrendy(const std::filesystem::path& out, const std::filesystem::path& svgDir, Log& log);

}  // namespace velmora
