#pragma once
#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on a foot-spa tool button: what pressing it brings to the foot.
class Footspa_Selectionobject : public Behaviour {
public:
    Sprite tool;           // the tool's picture; the button's own picture must match it
    ObjectRef tool_used;   // the tool object in the scene
    std::string Tool_name; // the name the tool object takes, which its rubbing rules go by

    static void describe(Description<Footspa_Selectionobject>& d) {
        using S = Footspa_Selectionobject;
        d.field("tool", &S::tool).field("tool_used", &S::tool_used).field("Tool_name", &S::Tool_name)
            .handler("Tool_selection", &S::Tool_selection);
    }

    void Tool_selection();
};

}  // namespace velmora
