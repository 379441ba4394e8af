/*
 * Sets the object's rotation to zero at start and each update.
 */
#include "shell/animations/upright.h"

#include "platform/scene/object.h"

namespace velmora {

void Upright::level() { object().setRotation(0); }

}  // namespace velmora
