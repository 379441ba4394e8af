#pragma once

namespace velmora {

class Registry;

// The makeup scene's behaviours. The colour buttons belong to the painting kit's colouring
// driver, so the makeup's own driver takes its class name: register after the painting kit.
void registerMakeup(Registry& r);

}  // namespace velmora
