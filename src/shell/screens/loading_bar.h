#pragma once
#include <vector>

#include "platform/motion/routine.h"
#include "platform/scene/object.h"

namespace velmora {

class UIImage;

// Fills a loading bar in steps of 0.1, "Lights" along with it, lighting the indicator dots one
// at a time every 0.2 s on each pass and hiding them after the last; once the bar is full all
// dots show again. Returns when the bar is full (at once if it starts full). The splash and the
// Loading scene both run it.
Routine fillLoadingBar(ObjectRef bar, ObjectRef lights, std::vector<ObjectRef> dots);

}  // namespace velmora
