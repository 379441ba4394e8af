#pragma once
#include <span>
#include <string_view>

#include "character/doll_layers.h"
#include "character/wardrobe.h"

namespace velmora::doll {

// The trendy dress-up's racks: one layer per art folder (the contest reads the same folders),
// framed to the part of the doll's sheet its items cover, and one category per rack. Items are
// named "1" to count and worn as "Velmora/<folder>/<n>", with an icon of the same name under
// "Velmora/Icons/<folder>/".
std::span<const Layer> trendyLayers();
const Layer* trendyLayer(std::string_view folder);
std::span<const Category> trendyWardrobe();
const Category* trendyCategory(std::string_view folder);

// What she wears before she picks anything: a plain frock and plain shoes, drawn on the frocks'
// and the shoes' parts of the sheet.
inline constexpr const char* kTrendyBaseFrock = "Velmora/TrendyDressup/Base frock";
inline constexpr const char* kTrendyBaseShoes = "Velmora/TrendyDressup/Base shoes";

}  // namespace velmora::doll
