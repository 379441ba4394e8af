#pragma once
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

namespace velmora {

// The two bead tools ("Beads1", "Beads2"): carried over the chosen piece, each fills the spots it
// passes over, one bead a spot, by the rows of bead_spots.h. A stroke can fill several spots, and
// a spot filled stays filled: letting go clears nothing.
class BeadsDrag : public FollowPointerOf<BeadsDrag> {
public:
    bool flag = true;  // kept for scenes that set it; nothing reads it

    static void describe(Description<BeadsDrag>& d) { d.field("flag", &BeadsDrag::flag); }

protected:
    void moved(const PointerEvent& ev) override;
};

}  // namespace velmora
