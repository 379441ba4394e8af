#pragma once
#include <span>
#include <string_view>

namespace velmora::dressup {

// One category of the dress-up's side bar: the panel its button opens (the button bears the same
// name), the picture lit while it is open, the title it gives the panel, and what it dresses.
struct Category {
    const char* panel;
    const char* shown;   // one of the group of tool pictures; null: the category lights none
    int title;           // entry of Panel_Name written into "Text"
    const char* part;    // the doll layer its items are worn on, or the paint layer it paints
    const char* hint;    // makeup: the tween of the tool's pointing hint; null for the wardrobe
    bool drag;           // its items are dragged onto the girl (they can be tapped too)
    bool leavesHairs;    // opening it leaves the "hairs" picture as it is (shoes, bags)
};

// The fourteen categories, the eleven wardrobe ones first, then the three makeup tools.
std::span<const Category> categories();
const Category* category(std::string_view panel);
bool isDress(std::string_view part);  // one of the four dress layers, only one worn at a time
bool isMakeup(const Category& c);

// What wearing an item on a layer does, whether it was tapped or dragged: the layers it takes off,
// the pop it comes in with (0: none), the effect that plays, and the area a dragged icon wears it
// in (the pointer strictly inside that area's drawn bounds).
struct WearRule {
    const char* part;
    const char* area;
    const char* hides[5];
    float pop;
    const char* effect;
};
const WearRule* wearRule(std::string_view part);

// The tool pictures, one lit while its panel is open.
std::span<const char* const> toolPictures();

}  // namespace velmora::dressup
