#pragma once
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

namespace velmora {

// The glue tool's own drag: carried over the piece's glue spot, it spreads the glue there by the
// shared glue rule (shell/kit/glue.h) until the spot is full.
class Gluedrag : public FollowPointerOf<Gluedrag> {
public:
    static constexpr float kStep = 0.05f;  // twenty strokes spread the glue from nothing
    bool flag = true;  // kept for scenes that set it; nothing reads it

    static void describe(Description<Gluedrag>& d) { d.field("flag", &Gluedrag::flag); }

protected:
    void moved(const PointerEvent& ev) override;
};

}  // namespace velmora
