#pragma once
#include "command_line.h"

namespace velmora {

// Plays in a window with mouse, touch and text entry until the player closes it. Returns the
// exit code, or -1 when no window can be opened (no display).
int playInWindow(const CommandLine& options);

}  // namespace velmora
