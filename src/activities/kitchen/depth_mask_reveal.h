#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The juice in the glass, shown up to the height of the glass's depth mask: as the pour raises
// the mask from `emptyY` to `fullY` (its local y), this object's height grows from 0 to full.
// Give it a pivot at the bottom of the glass (its sprite on a child above it).
class DepthMaskReveal : public Behaviour {
public:
    ObjectRef mask;
    float emptyY = 0, fullY = 1;

    static void describe(Description<DepthMaskReveal>& d) {
        d.field("mask", &DepthMaskReveal::mask).field("emptyY", &DepthMaskReveal::emptyY).field("fullY", &DepthMaskReveal::fullY);
    }
    void start() override { update(); }
    void update() override;
};

}  // namespace velmora
