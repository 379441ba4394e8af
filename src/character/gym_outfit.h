#pragma once
#include <span>
#include <string>

#include "character/doll_layers.h"
#include "character/wardrobe.h"

namespace velmora::doll {

// The gym's sportswear: the doll's gym layers (children of "Body" in the gym, named after their art
// folders) and the five categories the gym's panels offer. Items are named "fd (1)", "sh (1)", ...
// and worn as "Velmora/<layer>/<item>", with an icon of the same name under "Velmora/Icons/<layer>/".
std::span<const Layer> gymLayers();
const Layer* gymLayer(std::string_view object);
std::span<const Category> gymWardrobe();
const Category* gymCategory(std::string_view panel);

// Her arms, apart from her body so that they can lift, framed so that the shoulders sit at the
// area's centre: flipping the arms upside down about that line raises them over her head.
inline constexpr Area kGymArms{150, 30, 200, 500};
// The rack beside her, a picture of its own size.
inline constexpr Area kGymRack{0, 0, 300, 160};

// The girl's own art in the gym; the file name is the girl's name.
inline constexpr const char* kGymBodyArt = "Velmora/GymCharacter/Body/";
inline constexpr const char* kGymHairArt = "Velmora/GymCharacter/Hairs/";
inline constexpr const char* kGymEyeArt = "Velmora/GymCharacter/Eyes/";
inline constexpr const char* kGymArm1Art = "Velmora/GymCharacter/Arm1/";  // her arms
inline constexpr const char* kGymArm2Art = "Velmora/GymCharacter/Arm2/";  // the rack she takes the weights from

}  // namespace velmora::doll
