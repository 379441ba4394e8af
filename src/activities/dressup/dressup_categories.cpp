/*
 * Holds the fixed tables that link dress-up panels to the doll layers they change, and the lookups
 * over them. A panel name leads to its category, and the category's part leads to the rule for
 * wearing it. For example, "Lens_panel" gives the part "LensD", whose rule names the area
 * "lens_bound". The tables last as long as the program, so the returned pointers and spans stay
 * valid.
 */
#include "activities/dressup/dressup_categories.h"

#include <algorithm>
#include <iterator>

namespace velmora::dressup {
namespace {

// Panel names are compared exactly, so the space at the end of "CasualDress_panel " and
// "Lips_panel " is part of the key and must stay.
constexpr Category kCategories[] = {
    {"CasualDress_panel ", "Fdress", 0, "CasualD", nullptr, true, false},
    {"JumpsuitDress_panel", "Jdress", 0, "JumpsuitD", nullptr, true, false},
    {"MaxiDress_panel", "Mdress", 0, "MaxiD", nullptr, true, false},
    {"FashionDress_panel", "Fadress", 0, "FashionD", nullptr, true, false},
    {"Shoes_panel", "shoes", 0, "ShoesD", nullptr, false, true},
    {"Bags_panel", "Bag", 0, "BagD", nullptr, true, true},
    {"Hairs_panel", "hairs", 1, "HairD", nullptr, false, false},
    {"Eyebrow_panel", nullptr, 1, "EyebrowD", nullptr, false, false},
    {"Earings_panel", "Earing", 0, "EaringsD", nullptr, true, false},
    {"Lens_panel", "lens", 0, "LensD", nullptr, true, false},
    {"Necklaces_panel", "necklace", 0, "NecklaceD", nullptr, true, false},
    {"Lips_panel ", "Lipstick_icon", 2, "Lips_paint", "l_ind", false, false},
    {"Eyeshade_panel", "Eyeshade_brush", 2, "Eyeshade_obj", "e_ind", false, false},
    {"Blushon_panel", "Brush", 2, "Blushon_obj", "b_ind", false, false},
};

// A dress puts the other dresses (and the doll's own "dress", where a scene has one) away.
constexpr WearRule kRules[] = {
    {"CasualD", "Bound", {"dress", "MaxiD", "JumpsuitD", "FashionD", nullptr}, 1.1f, "Particles"},
    {"JumpsuitD", "Bound", {"dress", "MaxiD", "CasualD", "FashionD", nullptr}, 1.1f, "Particles"},
    {"MaxiD", "Bound", {"dress", "CasualD", "JumpsuitD", "FashionD", nullptr}, 1.1f, "Particles"},
    {"FashionD", "Bound", {"dress", "MaxiD", "CasualD", "JumpsuitD", nullptr}, 1.1f, "Particles"},
    {"BagD", "Bound (1)", {}, 1.1f, "DressUp Particle"},
    {"EaringsD", "Bound (2)", {}, 1.0f, "Sparkle"},
    {"LensD", "lens_bound", {}, 0, "Sparkle"},
    {"NecklaceD", "Nec_bound", {}, 0, "Sparkle"},
    {"ShoesD", "Bound (3)", {}, 0, "DressUp Particle"},
    {"HairD", "Hair", {"Hair", nullptr}, 0, "Sparkle"},
    {"EyebrowD", nullptr, {}, 0, "Sparkle"},
};

// Follows the order of the categories' second column, leaving out the eyebrow row, which has null
// there. The list is kept by hand, so a new tool picture must be added here as well.
constexpr const char* kToolPictures[] = {"Fdress", "Jdress", "Mdress", "Fadress", "shoes", "Bag", "hairs",
                                         "Earing", "lens", "necklace", "Lipstick_icon", "Eyeshade_brush", "Brush"};

}  // namespace

std::span<const Category> categories() { return kCategories; }

const Category* category(std::string_view panel) {
    // The panel is a string_view, so this compares the text and not the addresses. An unknown
    // panel gives null.
    const auto it = std::find_if(std::begin(kCategories), std::end(kCategories), [&](const Category& c) { return panel == c.panel; });
    return it == std::end(kCategories) ? nullptr : &*it;
}

// Repeats the four dress layers of the tables above, so a new kind of dress must be added here
// too.
bool isDress(std::string_view part) { return part == "CasualD" || part == "JumpsuitD" || part == "MaxiD" || part == "FashionD"; }

// A hint is what marks a category as makeup. Giving one to a clothing row would make drags paint
// instead of wear.
bool isMakeup(const Category& c) { return c.hint != nullptr; }

// Null for a part without a rule, such as "Lips_paint". A rule may also have a null area, as
// "EyebrowD" does, so callers have to check both.
const WearRule* wearRule(std::string_view part) {
    const auto it = std::find_if(std::begin(kRules), std::end(kRules), [&](const WearRule& r) { return part == r.part; });
    return it == std::end(kRules) ? nullptr : &*it;
}

std::span<const char* const> toolPictures() { return kToolPictures; }

}  // namespace velmora::dressup
