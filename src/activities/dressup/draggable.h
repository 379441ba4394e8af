#pragma once
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

namespace velmora {

// A makeup brush in the player's hand: held, its hint hand pauses, its sparkle plays and it tilts
// to paint (the eye-shadow brush shuts her eyes); let go, it glides back to its place, upright,
// and its hint comes back. The painting layers do the painting.
class Draggable : public FollowPointerOf<Draggable> {
public:
    static void describe(Description<Draggable>&) {}

protected:
    void goBack() override;
    void pressed(const PointerEvent&) override;
    void released(const PointerEvent&) override;

public:
    struct Brush;

private:
    const Brush* brush() const;
};

}  // namespace velmora
