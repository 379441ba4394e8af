#pragma once

namespace velmora {

class Engine;

// Before a frame is drawn: a sprite shown larger than its pixels whose art is vector art is swapped
// for one drawn at the size it shows (rounded up to the next of a few fixed steps, finer for large
// art, so a growing popup or a bouncing tool asks for a handful of sizes, not one a frame). Nothing is then drawn
// larger than its pixels, and the 256 px emoji only up to 256 px. `outputScale` is the picture's
// pixels per reference pixel.
void fitSpritesToScreen(Engine& engine, float outputScale);

// The step at or above `pixels`: 64 px times a power of 1.25, rounded; past 1024 px, the next
// multiple of 64 px (at most 4096).
int fittedSize(float pixels);

}  // namespace velmora
