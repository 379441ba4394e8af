#pragma once
#include <filesystem>

#include "platform/core/log.h"

namespace velmora {

// Writes the princess busts that must wear the girl's portrait hair into every bust folder under
// `out`, as `table` (tools/art/Velmora/hair.json) says, from the vector emoji set in `vectorDir`.
// A girl's entry names the princess it starts `from`, and either recolours her hair ("hair", the
// set's hair colours, and "shades", the new dark and light) or grafts the hair of another picture
// ("head") onto her: "swap" replaces ranges of the princess's drawing parts ("out", first and last,
// counted from 0) with ranges of the other picture's ("in"), which is drawn "at" [x, y, scale] so
// that its head sits on hers.
bool drawBusts(const std::filesystem::path& out, const std::filesystem::path& table, const std::filesystem::path& vectorDir,
               Log& log);

}  // namespace velmora
