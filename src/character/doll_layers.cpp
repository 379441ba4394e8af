#include "character/doll_layers.h"

#include <algorithm>
#include <iterator>

namespace velmora::doll {
namespace {

// The eye-shadow sits under the eyelids while the eyes are open; the dress-up lifts it over them
// while they are closed. Lenses sit in the eyes, under the eyelids, which blink over them.
constexpr Layer kLayers[] = {
    {"Hair1", 1, {120, 30, 260, 420}},         // her own hair, behind her
    {"Eyeshade_obj", 3, {205, 138, 90, 24}},   // eye-shadow paint, children 0 and 1
    {"LensD", 4, {208, 148, 84, 24}},
    {"Lips_paint", 5, {230, 194, 40, 20}},
    {"Blushon_obj", 6, {196, 176, 108, 28}},   // blush paint, both cheeks
    {"EyebrowD", 7, {196, 120, 108, 40}},
    {"CloseEye", 8, {205, 145, 90, 30}},
    {"ShoesD", 11, {186, 870, 128, 100}},
    {"CasualD", 12, {110, 220, 280, 750}},
    {"JumpsuitD", 13, {110, 220, 280, 750}},
    {"MaxiD", 14, {110, 220, 280, 750}},
    {"FashionD", 15, {110, 220, 280, 750}},
    {"NecklaceD", 16, {196, 220, 108, 110}},
    {"Hair", 17, {160, 40, 180, 240}},          // her own hair, over her brow
    {"HairD", 18, {110, 26, 280, 470}},
    {"EaringsD", 19, {156, 150, 188, 90}},
    {"BagD", 20, {290, 470, 160, 210}},          // hanging from her left hand
};

}  // namespace

std::span<const Layer> layers() { return kLayers; }

const Layer* layer(std::string_view object) {
    const auto it = std::find_if(std::begin(kLayers), std::end(kLayers), [&](const Layer& l) { return object == l.object; });
    return it == std::end(kLayers) ? nullptr : &*it;
}

Vec2 localCentre(const Area& a) {
    return {(a.x + a.w / 2 - kSheetWidth / 2) / 100, (kSheetHeight / 2 - a.y - a.h / 2) / 100};
}

Vec2 localSize(const Area& a) { return {a.w / 100, a.h / 100}; }

}  // namespace velmora::doll
