#pragma once
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// A behaviour of the contest stage that holds a dress-up's set-up and does nothing with it: the
// contest's looks are dressed by Comparison_script.
class VsDressup_script : public Behaviour {
public:
    Sprite dressup;
    ObjectRef dress1, dress_container;
    int dress_id = 0, dress_int = 0;
    std::vector<ObjectRef> pos, Scalpos, particle_pos;

    static void describe(Description<VsDressup_script>& d) {
        d.field("dressup", &VsDressup_script::dressup)
            .field("dress1", &VsDressup_script::dress1)
            .field("dress_id", &VsDressup_script::dress_id)
            .field("dress_int", &VsDressup_script::dress_int)
            .field("dress_container", &VsDressup_script::dress_container)
            .field("pos", &VsDressup_script::pos)
            .field("Scalpos", &VsDressup_script::Scalpos)
            .field("particle_pos", &VsDressup_script::particle_pos);
    }
};

}  // namespace velmora
