/*
 * Levels its object by setting the rotation to zero outright.
 */
#include "shell/upright.h"

#include "platform/object.h"

namespace velmora {

void Upright::level() { object().setRotation(0); }

}  // namespace velmora
