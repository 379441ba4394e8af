#pragma once
#include <filesystem>

#include "platform/core/log.h"

namespace velmora {

// Writes the gym's art into `out`: each girl as the gym shows her (her body with her arms apart,
// her arms, her hair and eyelids, all from the doll's cuts, and the dumbbell rack beside her), and
// every sportswear item worn and as an icon, cut as Wardrobe/Gym/gym_wardrobe.json says.
bool drawGym(const std::filesystem::path& out, const std::filesystem::path& svgDir, Log& log);

}  // namespace velmora
