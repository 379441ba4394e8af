/*
 * Scales the object's height each frame by how far the mask has risen, clamped.
 */
#include "activities/kitchen/depth_mask_reveal.h"

#include "platform/core/math.h"

namespace velmora {

void DepthMaskReveal::update() {
    auto m = mask.lock();
    // Equal ends would divide by zero.
    if (!m || fullY == emptyY) return;
    object().localScale.y = clamp01((m->localPosition.y - emptyY) / (fullY - emptyY));
}

}  // namespace velmora
