#pragma once
#include "platform/core/math.h"

namespace velmora::trendy {

// A dress shown on one of the four dress images on the girl, revealed from the hem up.
struct DressStep {
    const char* garment;     // the record's field (trendy_outfit.h)
    const char* folder;      // the art folder (character/trendy_wardrobe.h)
    int image;               // 0..3: dress1 to dress4
    float scale;
    double scaleSeconds;     // 0: at once
    bool removesBottom;      // a whole dress takes off a worn skirt or trousers too; a shirt only the top
    double settle;           // a further wait before worn copies go
};

inline constexpr DressStep kFrock{"frock", "Frocks", 0, 1, 0, true, 0.3};
inline constexpr DressStep kJumpsuit{"jumsuit", "jumpsuits", 1, 1, 0, true, 0};
inline constexpr DressStep kMaxi{"maxi", "Maxis", 2, 1, 0.5, true, 0};
inline constexpr DressStep kShirt{"shirt", "Shirts", 3, 0.9f, 0, false, 0};

// An item put on as a copy of its template, which flies from the finger into its holder.
struct CopyStep {
    const char* garment;
    const char* folder;
    const char* holder;
    Vec3 target;             // local, in the holder
    double moveSeconds;
    float scale;
    const char* base;        // the base sprite it hides ("" none)
    int order;               // the copy's sorting order once worn
    int dressFills;          // how many dress images (from dress1) it clears
    bool spiral;             // the spiral sparkle plays
};

inline constexpr CopyStep kShorts{"shorts", "skirts shorts", "Shorts_container", {0.667f, -0.963f, 0}, 0.3, 0.7f, "frock", 6, 3, true};
inline constexpr CopyStep kPants{"pant", "Pants", "Shorts_container", {0.732f, -1.783f, 0}, 0.3, 0.77f, "frock", 6, 3, true};
inline constexpr CopyStep kUpper{"upper", "Uppers", "Upper_container", {0.741f, -0.754f, 0}, 0.5, 0.7f, "frock", 7, 4, true};
inline constexpr CopyStep kShoes{"shoes", "shoes", "Shoes_container", {0.82f, -3.07f, 0}, 0.3, 0.75f, "shoes", 5, 0, false};
inline constexpr CopyStep kCrown{"crown", "crown", "Crown_container", {0.65f, -1.7f, 0}, 0.3, 0.8f, "", 9, 0, true};

// The wardrobe's intro, once the offer is closed: the panel, the category strip, the side bar.
inline constexpr double kSlideSeconds = 0.8, kSlideGap = 0.9;

}  // namespace velmora::trendy
