/*
 * Ends an object's press handling by removing its drag component and box collider.
 */
#include "shell/kit/pickup.h"

#include "platform/scene/components.h"

namespace velmora {

void unpick(SceneObject& o, Component* drag) {
    if (drag) o.removeComponent(drag);
    if (auto* collider = o.get<BoxCollider>()) o.removeComponent(collider);
}

}  // namespace velmora
