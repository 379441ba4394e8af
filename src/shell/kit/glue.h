#pragma once
#include "shell/kit/follow_pointer.h"

namespace velmora {

// Whoever waits for the jewelry glue to be spread: told once the glue spot is full.
class GlueSpot {
public:
    virtual ~GlueSpot() = default;
    virtual void glueSpread() = 0;
};

namespace glue {

// The glue tool and the spot it glues, as every scene names them.
inline constexpr const char* kTool = "Neckalce_Glue";
inline constexpr const char* kSpot = "rect1";

// The glue rule, whichever drag the glue tool carries: while the tool stands over the spot, each
// movement turns the spot white and raises its alpha by `step`, up to 1 and no further; the
// movement that makes it full, and any over it once full, tells the scene's GlueSpot. Any other
// object, or the tool elsewhere, does nothing. True when the glue spread or was already full.
bool spread(FollowPointer& tool, float step);

}  // namespace glue
}  // namespace velmora
