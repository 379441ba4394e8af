#pragma once
#include "platform/scene/registry.h"
#include "shell/kit/follow_pointer.h"

namespace velmora {

// The hall's drag: the object follows the pointer and goes back on release (FollowPointer); a
// tool wipes the spots it passes over, and rubbish or the banner drops the moment it enters its
// target (the drop lets go for good, so the object stays and takes no presses). What each name
// does is tabled in hall_rules.h. The jewelry's glue tool may carry it too: it then spreads the
// glue by the shared glue rule (shell/kit/glue.h).
class Stagecleaning_Drag : public FollowPointerOf<Stagecleaning_Drag> {
public:
    bool flag = true;  // kept for scenes that set it; nothing reads it

    static void describe(Description<Stagecleaning_Drag>& d) { d.field("flag", &Stagecleaning_Drag::flag); }

protected:
    void pressed(const PointerEvent& ev) override;
    void moved(const PointerEvent& ev) override;
    void released(const PointerEvent& ev) override;

private:
    void wipe();
    void dropTest();
};

}  // namespace velmora
