/*
 * Lists the categories of the dress-up and turns a category and an item number into names:
 * itemName builds the item's name, which wornPath and iconPath then place under the category's
 * folder.
 */
#include "character/wardrobe.h"

namespace velmora::doll {
namespace {

constexpr Category kWardrobe[] = {
    {"CasualDress_panel ", "CasualD", "dress (", ")", 21},
    {"JumpsuitDress_panel", "JumpsuitD", "j (", ")", 20},
    {"MaxiDress_panel", "MaxiD", "Maxi (", ")", 20},
    {"FashionDress_panel", "FashionD", "f (", ")", 24},
    {"Shoes_panel", "ShoesD", "s (", ")", 16},
    {"Bags_panel", "BagD", "b (", ")", 16},
    {"Hairs_panel", "HairD", "h (", ")", 21},
    {"Eyebrow_panel", "EyebrowD", "", "", 17},
    {"Earings_panel", "EaringsD", "e (", ")", 20},
    {"Lens_panel", "LensD", "", "", 20},
    {"Necklaces_panel", "NecklaceD", "", "", 17},
};

}  // namespace

std::span<const Category> wardrobe() { return kWardrobe; }

// Empty before and after leave the bare number: 3 in EyebrowD gives "3", while in CasualD it gives
// "dress (3)".
std::string itemName(const Category& c, int n) { return c.before + std::to_string(n) + c.after; }

std::string wornPath(const Category& c, const std::string& item) { return std::string("Velmora/") + c.object + "/" + item; }

std::string iconPath(const Category& c, const std::string& item) {
    return std::string("Velmora/Icons/") + c.object + "/" + item;
}

}  // namespace velmora::doll
