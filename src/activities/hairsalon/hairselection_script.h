#pragma once
#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on every button of the salon: a hairstyle button puts its `Hair` on `Hair_obj`, a panel
// button shows `panel1` and hides `panel2`. Either only records itself as the button pressed last;
// the salon's one dispatcher (HairShow_script) acts on it.
class Hairselection_script : public Behaviour {
public:
    Sprite Hair;           // the hairstyle this button stands for
    ObjectRef Hair_obj;    // the girl's hair layer that wears it
    ObjectRef panel1;      // the panel a panel button shows
    ObjectRef panel2;      // and the one it hides
    std::string PanelOpen; // the name the panel button must bear for its switch to act

    static void describe(Description<Hairselection_script>& d) {
        using S = Hairselection_script;
        d.field("Hair", &S::Hair).field("Hair_obj", &S::Hair_obj).field("panel1", &S::panel1)
            .field("panel2", &S::panel2).field("PanelOpen", &S::PanelOpen)
            .handler("Hair_selection", &S::Hair_selection).handler("PanelBtn_selection", &S::PanelBtn_selection);
    }

    void Hair_selection();
    void PanelBtn_selection();
};

}  // namespace velmora
