#include "character/gym_outfit.h"

#include <algorithm>
#include <iterator>

namespace velmora::doll {
namespace {

// Over the body and under her arms, so that a sleeve covers her shoulder; the shoes under the
// leggings' hems, the full dress over the top and shorts it replaces.
constexpr Layer kGymLayers[] = {
    {"GShoes", 9, {186, 870, 128, 100}},
    {"GShorts", 10, {180, 440, 140, 470}},
    {"GTop", 11, {176, 250, 148, 240}},
    {"GShirt", 12, {150, 250, 200, 250}},
    {"GFDress", 13, {150, 250, 200, 440}},
};

constexpr Category kGymWardrobe[] = {
    {"FDress_panel", "GFDress", "fd (", ")", 6},
    {"Shirt_panel", "GShirt", "sh (", ")", 6},
    {"Top_panel", "GTop", "t (", ")", 6},
    {"Shorts_panel", "GShorts", "sr (", ")", 6},
    {"Shoes_panel", "GShoes", "sn (", ")", 6},
};

}  // namespace

std::span<const Layer> gymLayers() { return kGymLayers; }

const Layer* gymLayer(std::string_view object) {
    const auto it = std::find_if(std::begin(kGymLayers), std::end(kGymLayers), [&](const Layer& l) { return object == l.object; });
    return it == std::end(kGymLayers) ? nullptr : &*it;
}

std::span<const Category> gymWardrobe() { return kGymWardrobe; }

const Category* gymCategory(std::string_view panel) {
    const auto it = std::find_if(std::begin(kGymWardrobe), std::end(kGymWardrobe), [&](const Category& c) { return panel == c.panel; });
    return it == std::end(kGymWardrobe) ? nullptr : &*it;
}

}  // namespace velmora::doll
