#pragma once

namespace velmora {
class Registry;
// The painting kit's classes, for scene files.
void registerPainting(Registry& registry);
}  // namespace velmora
