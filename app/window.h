#pragma once
#include <filesystem>

#include "command_line.h"

namespace velmora {

// Plays in a window with mouse, touch and text entry until the player closes it. Returns the
// exit code, or -1 when no window can be opened (no display). The game's data comes from `dataRoot`.
int playInWindow(const CommandLine& options, const std::filesystem::path& dataRoot);

}  // namespace velmora
