#pragma once

namespace velmora {

class Registry;

// The behaviours of coins and gems, claims, the store, the fortune wheel and the profile.
void registerProgress(Registry& registry);

}  // namespace velmora
