#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class Footspa_Selectionobject;

// Puts the tool the player chose beside the foot, ready to drag.
class Footspa_show : public Behaviour {
public:
    ObjectRef clicked_object;  // the last pressed tool button (it carries a Footspa_Selectionobject)

    // With what the drag it gives each tool finds: the hint groups and the sounds.
    static void describe(Description<Footspa_show>& d) {
        d.handler("Tool_movement", &Footspa_show::Tool_movement)
            .looksUp({"container", "Blink_particles", "Entry_Sound", "Up_sound", "Down_sound", "MDirt1", "MDirt2",
                      "Nailfiler_sound", "Remover_sound", "Rubbing_sound"})
            .tweens({"n_ind", "r_ind", "r1_ind"});
    }

    // Clears the panel's highlights; when the pressed button shows its tool's picture, the tool
    // takes its name and picture, comes to the foot with a sparkle and can be dragged, and the
    // button's entry lights.
    void Tool_movement();

private:
    Footspa_Selectionobject* chosen() const;
};

}  // namespace velmora
