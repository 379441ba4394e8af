#pragma once

namespace velmora {

class Registry;

// The behaviours of the hall cleaning scene.
void registerCleaning(Registry& registry);

}  // namespace velmora
