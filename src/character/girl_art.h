#pragma once
#include <span>
#include <string>

namespace velmora {
class Resources;
class SceneObject;
}

namespace velmora::doll {

// The princesses a player can choose, by the name the profile stores in `Charcter_Name`.
std::span<const char* const> girls();

// Where each girl's own art lies; the file name is the girl's name.
inline constexpr const char* kBodyArt = "Velmora/DressupCharacter/Body/";
inline constexpr const char* kEyelidArt = "Velmora/DressupCharacter/Eyelids/";
inline constexpr const char* kHairArt = "Velmora/DressupCharacter/hair change/";
inline constexpr const char* kBackHairArt = "Velmora/DressupCharacter/hair back/";
inline constexpr const char* kBrowArt = "Velmora/DressupCharacter/Eyebrows/";
// The salon's own hairstyles, worn on "HairD" beside the wardrobe's.
inline constexpr const char* kSalonHairArt = "Velmora/HairSalon/Styles/";
// The makeup paint layers' masks, one SVG per layer (the eye-shadow has one per eye).
inline constexpr const char* kPaintMaskArt = "Velmora/DressupCharacter/Paint/";

// Gives the doll under `character` (the body and its layers as the paper doll piece builds them)
// the girl's own body, eyelids, hair and brows. A layer the doll lacks is left alone.
void dressAsGirl(SceneObject& character, const std::string& girl, Resources& resources);

// Puts the sprite at `path` on a layer of the doll, drawn at the layer's size; false when the
// doll has no such layer or the layer no sprite renderer.
bool wear(SceneObject& character, const char* layerName, const std::string& path, Resources& resources);

// A hairstyle worn on "HairD" is her whole head of hair: her own front and back hair go under it.
void hideOwnHair(SceneObject& character);

}  // namespace velmora::doll
