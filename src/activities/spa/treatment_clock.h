#pragma once
#include <functional>
#include <string>

#include "platform/motion/routine.h"
#include "platform/scene/object.h"

namespace velmora {

class Behaviour;

// The dimmed, clocked wait of a timed spa treatment (the cucumber slices resting, the fish
// nibbling): the screen dims, the clock glides in and ticks for 7.5 s, then glides away and the
// screen brightens.
struct TreatmentClock {
    ObjectRef dull;      // the dimming overlay; children 3 and 4 are its open and close effects
    ObjectRef clock;     // child 0 carries the "clock" animation state; its own sound ticks
    ObjectRef clockIn;   // where the clock stands in view ...
    ObjectRef clockOut;  // ... and out of view
    ObjectRef appear;    // the sound of the clock coming in
    double settle = 0;   // a pause between the clock's arrival and its ticking
    bool rock = false;   // the clock rocks like an alarm before it leaves
    std::function<void()> onTicking;  // what fades while the clock ticks

    // The scene's own overlay, clock and places ("Dull_screen", "Clock", "Clock_ref",
    // "Clock_ref (1)") with its clock's appear sound.
    static TreatmentClock inScene(const Behaviour& scene, const std::string& appearSound);
};

Routine runTreatment(TreatmentClock how);

}  // namespace velmora
