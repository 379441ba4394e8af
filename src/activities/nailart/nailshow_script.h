#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class NailArt_selection;

// Puts the item last pressed on its nail layer, when the item has been prepared for it.
class NailShow_script : public Behaviour {
public:
    // The item button last pressed; kept for the whole run, as foot art reads it too.
    static ObjectRef& click_object();
    static NailShow_script* instance(Engine& engine);

    static void describe(Description<NailShow_script>& d) {
        d.handler("Nailshow", &NailShow_script::Nailshow).handler("NailBeadsshow", &NailShow_script::NailBeadsshow)
            .handler("NailBeadsshow1", &NailShow_script::NailBeadsshow1)
            .handler("win_sound_play", &NailShow_script::win_sound_play)
            .looksUp({"Itemsound", "NailC_sound", "SparkleWhite"});
    }

    void Nailshow();
    void NailBeadsshow() { Nailshow(); }
    // Foot art's beads: the pressed bead's entry takes the selection mark, and the bead its place.
    void NailBeadsshow1();
    void win_sound_play();

private:
    NailArt_selection* pressed() const;
    bool apply(NailArt_selection& item);
};

}  // namespace velmora
