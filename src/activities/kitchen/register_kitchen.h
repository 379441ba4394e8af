#pragma once

namespace velmora {

class Registry;

// The behaviours of the kitchen scene.
void registerKitchen(Registry& registry);

}  // namespace velmora
