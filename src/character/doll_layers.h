#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace velmora::doll {

// The paper doll is drawn on one 500×1000 px sheet (y down), which at scale 1 is 5×10 units; at the
// dress-up's scale of 0.7 she stands at about 70% of the screen's height.
inline constexpr float kSheetWidth = 500, kSheetHeight = 1000;

// A part of the sheet, in its pixels from its top-left corner.
struct Area {
    float x, y, w, h;
    bool contains(const Area& other) const {
        return other.x >= x && other.y >= y && other.x + other.w <= x + w && other.y + other.h <= y + h;
    }
};

// One named layer of the doll, a child of "Character" (the body is "Character" itself). Every
// sprite of a layer is drawn over the layer's area and sits at the area's centre, so a worn item
// lands where it belongs on whichever girl wears it.
struct Layer {
    const char* object;  // the child's name, which is also the art folder of the items it wears
    int order;           // sorting order; the list runs back to front
    Area area;
};

// Every layer, back to front: the body's own order sits between the back hair and the face.
std::span<const Layer> layers();
const Layer* layer(std::string_view object);
// The body's own sorting order.
inline constexpr int kBodyOrder = 2;
// Where a layer's area centre sits relative to the body's centre, in local units (y up).
Vec2 localCentre(const Area& area);
// The area's size in local units.
Vec2 localSize(const Area& area);

}  // namespace velmora::doll
