#include "activities/contest/contest_looks.h"

#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"

namespace velmora {

namespace {

// The trendy dress-up keeps its choices under "Dress1", "Dress2" and "Dress4".."Dress8" and the
// shirt in the run record; the makeup scene keeps its picks under "Makeup1".."Makeup6". A garment
// takes off the dress she stands in, a hairstyle her own hair.
constexpr LookPart kClothes[] = {
    {"Dress1", "Dress", "dress", "Velmora/Frocks/", 11, {"CasualD"}},
    {"Dress2", "Maxi", "maxi", "Velmora/Maxis/", 13, {"CasualD"}},
    {nullptr, "Shirt", "shirt", "Velmora/Shirts/", 11, {"CasualD"}},
    {"Dress4", "Jumpsuit", "jumpsuit ", "Velmora/jumpsuits/", 10, {"CasualD"}},
    {"Dress5", "Upper", "upper", "Velmora/Uppers/", 12, {"CasualD"}},
    {"Dress6", "Pant", "pant", "Velmora/Pants/", 11, {"CasualD"}},
    {"Dress7", "Shoes", "shoes", "Velmora/shoes/", 11, {}},
    {"Dress8", "Skirt", "skirt", "Velmora/skirts shorts/", 10, {"CasualD"}},
};

constexpr LookPart kMakeup[] = {
    {"Makeup2", "Eyeshade", "eyeshade", "Velmora/EYESHADE/", 6, {}},
    {"Makeup1", "Blushon", "blushon", "Velmora/Face Blushon/", 6, {}},
    {"Makeup4", "Lips", "lips", "Velmora/Lips/", 12, {}},
    {"Makeup3", "Lashes", "lashes", "Velmora/Eyes open/", 12, {}},
    {"Makeup5", "Lens", "lens", "Velmora/Eye Lens/", 7, {}},
    {"Makeup6", "Hair", "hair", "Velmora/Hair/", 10, {"Hair", "Hair1"}},
};

}  // namespace

std::span<const LookPart> contestClothes() { return kClothes; }
std::span<const LookPart> contestMakeup() { return kMakeup; }

std::string chosenFor(const LookPart& part, const PrefsStore& prefs) {
    if (part.key) return prefs.getText(part.key);
    return GameManager::Instance().shirt.value_or("");
}

}  // namespace velmora
