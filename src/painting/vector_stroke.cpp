/*
 * Draws one stroke segment by boxing it with room for a soft edge, measuring each pixel centre's
 * distance to it and blending the covered pixels once.
 */
#include "painting/vector_stroke.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void blendCapsule(PixelCanvas& canvas, Vec2 from, Vec2 to, float radius, Color colour, BlendMode mode) {
    const PixelRect area = PixelRect{static_cast<int>(std::floor(std::min(from.x, to.x) - radius - 1)),
                                     static_cast<int>(std::floor(std::min(from.y, to.y) - radius - 1)),
                                     static_cast<int>(std::ceil(std::max(from.x, to.x) + radius + 1)),
                                     static_cast<int>(std::ceil(std::max(from.y, to.y) + radius + 1))}
                               .clippedTo(canvas.width(), canvas.height());
    if (area.empty()) return;
    const Vec2 d = to - from;
    const float lengthSquared = d.x * d.x + d.y * d.y;
    const float full = colour.a() * 255;
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint8_t* px = canvas.pixel(area.x0, y);
        for (int x = area.x0; x < area.x1; ++x, px += 4) {
            const Vec2 p{x + 0.5f - from.x, y + 0.5f - from.y};
            // The nearest point of the segment, from 0 at `from` to 1 at `to`; the clamp rounds
            // the ends. Equal points would divide by zero, so t stays 0 and the shape is a disc.
            const float t = lengthSquared > 0 ? std::clamp((p.x * d.x + p.y * d.y) / lengthSquared, 0.f, 1.f) : 0.f;
            const float ex = p.x - d.x * t, ey = p.y - d.y * t;
            // The edge fades over one pixel: with radius 5, a centre 4.5 away counts in full, one
            // 5.2 away 0.3 and one 5.5 away nothing.
            const float coverage = std::clamp(radius + 0.5f - std::sqrt(ex * ex + ey * ey), 0.f, 1.f);
            if (coverage <= 0) continue;
            const float a = full * coverage;
            // The straight colour is multiplied by its covered alpha here.
            const std::uint8_t src[4] = {static_cast<std::uint8_t>(colour.r() * a + 0.5f), static_cast<std::uint8_t>(colour.g() * a + 0.5f),
                                         static_cast<std::uint8_t>(colour.b() * a + 0.5f), static_cast<std::uint8_t>(a + 0.5f)};
            blendPixel(px, src, mode);
        }
    }
    canvas.touch(area);
}

}  // namespace velmora
