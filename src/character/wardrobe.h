#pragma once
#include <span>
#include <string>

namespace velmora::doll {

// One wardrobe category of the main dress-up: its panel, the doll layer that wears it (whose name is
// also its art folder) and how its items are named, "dress (1)" to "dress (21)" and the like.
struct Category {
    const char* panel;
    const char* object;
    const char* before;  // the item name is before + n + after
    const char* after;
    int count;
};

std::span<const Category> wardrobe();
std::string itemName(const Category& category, int n);
// The sprite the doll wears, "Velmora/CasualD/dress (3)", and the panel's icon of the same name.
std::string wornPath(const Category& category, const std::string& item);
std::string iconPath(const Category& category, const std::string& item);
// The size, in pixels, an icon is drawn at and its panel shows it at.
inline constexpr int kIconSize = 200;

}  // namespace velmora::doll
