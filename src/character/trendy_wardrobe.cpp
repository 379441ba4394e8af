#include "character/trendy_wardrobe.h"

#include <algorithm>
#include <iterator>

namespace velmora::doll {
namespace {

// The dresses share one frame from her shoulders to her feet; a top covers her from the
// shoulders to the hips, a skirt from the waist to the knees, trousers from the waist to the
// ankles (a little to her left, where the bottoms' holder sets them down); a crown sits on her head.
constexpr Area kDress{110, 220, 280, 750};
constexpr Layer kLayers[] = {
    {"Frocks", 0, kDress},
    {"jumpsuits", 0, kDress},
    {"Maxis", 0, kDress},
    {"Shirts", 0, kDress},
    {"Uppers", 0, {140, 250, 220, 280}},
    {"skirts shorts", 0, {150, 380, 200, 320}},
    {"Pants", 0, {159.3f, 387.1f, 200, 540}},
    {"shoes", 0, {186, 870, 128, 100}},
    {"crown", 0, {180, 0, 140, 100}},
};

constexpr Category kRacks[] = {
    {"FrockPanel", "Frocks", "", "", 11},   {"JumpsuitPanel", "jumpsuits", "", "", 10}, {"MaxiPanel", "Maxis", "", "", 13},
    {"ShirtPanel", "Shirts", "", "", 11},   {"UpperPanel", "Uppers", "", "", 12},       {"ShortsPanel", "skirts shorts", "", "", 10},
    {"PantsPanel", "Pants", "", "", 11},    {"ShoesPanel", "shoes", "", "", 11},        {"CrownPanel", "crown", "", "", 6},
};

}  // namespace

std::span<const Layer> trendyLayers() { return kLayers; }

const Layer* trendyLayer(std::string_view folder) {
    const auto it = std::find_if(std::begin(kLayers), std::end(kLayers), [&](const Layer& l) { return folder == l.object; });
    return it == std::end(kLayers) ? nullptr : &*it;
}

std::span<const Category> trendyWardrobe() { return kRacks; }

const Category* trendyCategory(std::string_view folder) {
    const auto it = std::find_if(std::begin(kRacks), std::end(kRacks), [&](const Category& c) { return folder == c.object; });
    return it == std::end(kRacks) ? nullptr : &*it;
}

}  // namespace velmora::doll
