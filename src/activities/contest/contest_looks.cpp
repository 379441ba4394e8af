#include "activities/contest/contest_looks.h"

#include <algorithm>
#include <charconv>

#include "character/wardrobe.h"
#include "platform/art/resources.h"
#include "platform/store/prefs_store.h"
#include "shell/game_manager.h"

namespace velmora {

namespace {

// The trendy dress-up keeps its choices under "Dress1", "Dress2" and "Dress4".."Dress8" and the
// shirt in the run record; the makeup scene keeps its picks under "Makeup1".."Makeup6". A garment
// takes off the dress she stands in, a hairstyle her own hair.
constexpr LookPart kClothes[] = {
    {"Dress1", "Dress", "dress", "Velmora/Frocks/", 11, "CasualD", {"CasualD"}},
    {"Dress2", "Maxi", "maxi", "Velmora/Maxis/", 13, "MaxiD", {"CasualD"}},
    {nullptr, "Shirt", "shirt", "Velmora/Shirts/", 11, nullptr, {"CasualD"}},
    {"Dress4", "Jumpsuit", "jumpsuit ", "Velmora/jumpsuits/", 10, "JumpsuitD", {"CasualD"}},
    {"Dress5", "Upper", "upper", "Velmora/Uppers/", 12, nullptr, {"CasualD"}},
    {"Dress6", "Pant", "pant", "Velmora/Pants/", 11, nullptr, {"CasualD"}},
    {"Dress7", "Shoes", "shoes", "Velmora/shoes/", 11, "ShoesD", {}},
    {"Dress8", "Skirt", "skirt", "Velmora/skirts shorts/", 10, nullptr, {"CasualD"}},
};

constexpr LookPart kMakeup[] = {
    {"Makeup2", "Eyeshade", "eyeshade", "Velmora/EYESHADE/", 6, nullptr, {}},
    {"Makeup1", "Blushon", "blushon", "Velmora/Face Blushon/", 6, nullptr, {}},
    {"Makeup4", "Lips", "lips", "Velmora/Lips/", 12, nullptr, {}},
    {"Makeup3", "Lashes", "lashes", "Velmora/Eyes open/", 12, nullptr, {}},
    {"Makeup5", "Lens", "lens", "Velmora/Eye Lens/", 7, "LensD", {}},
    {"Makeup6", "Hair", "hair", "Velmora/Hair/", 10, "HairD", {"Hair", "Hair1"}},
};

}  // namespace

std::span<const LookPart> contestClothes() { return kClothes; }
std::span<const LookPart> contestMakeup() { return kMakeup; }

std::string chosenFor(const LookPart& part, const PrefsStore& prefs) {
    if (part.key) return prefs.getText(part.key);
    return GameManager::Instance().shirt.value_or("");
}

std::string pictureFor(const LookPart& part, const std::string& item, Resources& resources) {
    std::string own = part.folder + item;
    if (!part.standIn || resources.sourceOf(own) != Resources::Source::Placeholder) return own;
    const auto kinds = doll::wardrobe();
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const doll::Category& c) {
        return std::string_view(c.object) == part.standIn;
    });
    if (kind == kinds.end()) return own;
    int n = 1;
    std::from_chars(item.data(), item.data() + item.size(), n);
    n = (std::max(n, 1) - 1) % kind->count + 1;
    return doll::wornPath(*kind, doll::itemName(*kind, n));
}

}  // namespace velmora
