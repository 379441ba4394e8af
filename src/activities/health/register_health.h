#pragma once

namespace velmora {

class Registry;

// The behaviours of the check-up, measurement and treatment scenes.
void registerHealth(Registry& registry);

}  // namespace velmora
