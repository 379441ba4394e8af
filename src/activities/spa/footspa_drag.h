#pragma once
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

namespace velmora {

// The foot spa's placed tool: it follows the finger and goes back where it was picked up on
// release (FollowPointer); on the way it wears away the marks its name cleans (foot_marks.h).
class Footspa_Drag : public FollowPointerOf<Footspa_Drag> {
public:
    static void describe(Description<Footspa_Drag>&) {}

protected:
    void pressed(const PointerEvent& ev) override;
    void moved(const PointerEvent& ev) override;
    void released(const PointerEvent& ev) override;

private:
    void pulseMarks();
    void rubMarks();
};

}  // namespace velmora
