#pragma once
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on a makeup item button: what it puts on her (`Makeup`, on the part `Makeup_obj`) and its
// category, 1 to 6: blush, eye shadow, mascara, lipstick, lens, hair. A painted category's part
// is its painting layer, which takes the item as the colour the brush lays on.
class Makeupselection_script : public Behaviour {
public:
    Sprite Makeup, Makeup2;
    ObjectRef Makeup_obj;
    int Makeup_id = 0;

    static void describe(Description<Makeupselection_script>& d) {
        using S = Makeupselection_script;
        d.field("Makeup", &S::Makeup).field("Makeup2", &S::Makeup2).field("Makeup_obj", &S::Makeup_obj)
            .field("Makeup_id", &S::Makeup_id).handler("Makeup_selection", &S::Makeup_selection);
    }

    void Makeup_selection();
};

}  // namespace velmora
