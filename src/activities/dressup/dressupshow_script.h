#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// Keeps which category button was pressed last (`Last_obj`), for the scene's one keeper.
class Dressupshow_script : public Behaviour {
public:
    ObjectRef Last_obj;

    static Dressupshow_script* instance(Engine& engine);
    // The button a shared step asks about; nothing in the scene sets it.
    static ObjectRef& click_object();

    static void describe(Description<Dressupshow_script>& d) {
        d.field("Last_obj", &Dressupshow_script::Last_obj).handler("Dressup_show", &Dressupshow_script::Dressup_show);
    }
    // Opens the panel of `click_object` when the button is named after it.
    void Dressup_show();
};

}  // namespace velmora
