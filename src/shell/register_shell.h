#pragma once

namespace velmora {
class Registry;
// Every behaviour of the game shell, by the name scene files use.
void registerShell(Registry& registry);
}  // namespace velmora
