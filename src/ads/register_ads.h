#pragma once

namespace velmora {

class Registry;

// The ad facade's behaviours, for scene files.
void registerAds(Registry& registry);

}  // namespace velmora
