#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class Jewelry_selection;

// Remembers the slot pressed last and opens its work area.
class Jewelryshow_script : public Behaviour {
public:
    // The slot pressed last; the bead tools read the chosen piece from it.
    static ObjectRef& clicked_object();
    static Jewelryshow_script* instance(Engine& engine);
    // The chosen slot's behaviour, or null before one is pressed.
    static Jewelry_selection* chosen();

    static void describe(Description<Jewelryshow_script>& d) {
        d.handler("jewelry_show", &Jewelryshow_script::jewelry_show);
    }

    // Opens the work area of the slot pressed last, when it is prepared for the chosen kind; the
    // glue step starts there.
    void jewelry_show();
};

}  // namespace velmora
