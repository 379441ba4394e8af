#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace velmora {

// Where the 1920×1080 reference screen (origin bottom left, y up) lands on a picture of any size:
// scaled to fit, centred, with bars where the shape differs from 16:9. SDL's y points down, so
// this is the one place that flips it.
struct ScreenMap {
    static constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;

    float scale = 1;
    SDL_Rect viewport{0, 0, 1920, 1080};  // the reference screen's pixels on the picture

    static ScreenMap fit(int width, int height);

    SDL_FPoint toTarget(Vec2 screen) const {
        return {viewport.x + screen.x * scale, viewport.y + (kReferenceHeight - screen.y) * scale};
    }
    // A point on the picture (a mouse position in the window) back to a screen point.
    Vec2 toScreen(SDL_FPoint target) const {
        if (scale <= 0) return {};
        return {(target.x - viewport.x) / scale, kReferenceHeight - (target.y - viewport.y) / scale};
    }
};

inline ScreenMap ScreenMap::fit(int width, int height) {
    ScreenMap map;
    map.scale = std::min(width / kReferenceWidth, height / kReferenceHeight);
    int w = static_cast<int>(std::lround(kReferenceWidth * map.scale));
    int h = static_cast<int>(std::lround(kReferenceHeight * map.scale));
    map.viewport = {(width - w) / 2, (height - h) / 2, w, h};
    return map;
}

}  // namespace velmora
