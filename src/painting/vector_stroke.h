#pragma once
#include "painting/blend.h"
#include "painting/pixel_canvas.h"
#include "platform/core/math.h"

namespace velmora {

// A vector stroke segment: the discs of radius r around both ends and the band joining them,
// blended once per pixel with an antialiased edge, in one colour (straight RGBA). Points are in
// canvas pixels.
void blendCapsule(PixelCanvas& canvas, Vec2 from, Vec2 to, float radius, Color colour, BlendMode mode);

}  // namespace velmora
