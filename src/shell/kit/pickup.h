#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace velmora {

// The drag behaviour `B` on `o`, added if it has none: a step that offers a tool twice never
// stacks two of them.
template <class B>
B* addOnce(SceneObject& o) {
    if (auto* existing = o.get<B>()) return existing;
    return o.add<B>();
}

// Takes `drag` (when there is one) and the box collider off `o`, so the object takes no more
// presses; both go at the frame's end.
void unpick(SceneObject& o, Component* drag);

}  // namespace velmora
