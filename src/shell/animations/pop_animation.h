#pragma once
#include "platform/motion/routine.h"
#include "platform/scene/object.h"

namespace velmora {

// The pop-in of store, settings and profile cards. From the card's scale s it jumps to s − 0.5,
// grows smoothly to s − 0.5 + `overshoot`, then settles smoothly to the absolute scale `settle`;
// each phase takes 1 / 3.5 s of game time. Only x and y change. A card that goes away ends it.
// Run it from a behaviour: `startRoutine(popAnimation(card, 0.9f, 0.9f));`
Routine popAnimation(ObjectRef card, float overshoot, float settle);

}  // namespace velmora
