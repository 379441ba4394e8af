#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The chooser nail art opens on: hand art stays in this scene, foot art opens its own.
class ArtSelection_script : public Behaviour {
public:
    ObjectRef HandArt_obj, FootArt_obj, SelectionArt;

    static void describe(Description<ArtSelection_script>& d) {
        using S = ArtSelection_script;
        d.field("HandArt_obj", &S::HandArt_obj).field("FootArt_obj", &S::FootArt_obj).field("SelectionArt", &S::SelectionArt)
            .handler("Hand_fun", &S::Hand_fun).handler("Foot_fun", &S::Foot_fun);
    }
    void start() override;
    void Hand_fun();
    void Foot_fun();
};

}  // namespace velmora
