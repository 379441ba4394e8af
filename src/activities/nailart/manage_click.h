#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/motion/routine.h"
#include "platform/art/sprite_list.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The nail-shape chooser: a shape button puts that shape on the nails and prepares every item of
// the three panels for it. At start it lets the hands be chosen and pops its hint card in.
class ManageClick : public Behaviour {
public:
    ObjectRef Nailpattern_object, NailBeads_object, Nailpaint_object;  // the three panels' rows of entries
    SpriteList Nails_Type;  // the four shapes' bare nails
    SpriteList Nailshades;  // their shading, same order
    std::vector<Vec2> pos;
    ObjectRef popup;        // the hint card, with a sound

    static void describe(Description<ManageClick>& d) {
        using S = ManageClick;
        d.field("Nailpattern_object", &S::Nailpattern_object).field("NailBeads_object", &S::NailBeads_object)
            .field("Nailpaint_object", &S::Nailpaint_object).field("Nails_Type", &S::Nails_Type)
            .field("Nailshades", &S::Nailshades).field("pos", &S::pos).field("popup", &S::popup)
            .handler("Change2", &S::Change2)
            .looksUp({"Hand1", "Hand2", "Itemsound", "Nail_sound", "Nail", "Nailshades", "SparkleWhite"});
    }

    void start() override;
    // A shape button was pressed: `button` shows the shape's picture.
    void Change2(SceneObject* button);
    // Pops `target` in: from half its scale up past it, then back to its own scale.
    void PopUpAnimation(SceneObject* target);

    // The opening hint again (the hand-over shows it): the card pops in, shows for a while and goes.
    void showHint() { startRoutine(popupAfter(0)); }

private:
    Routine popupAfter(double seconds);
    Routine popIn(ObjectRef target);
};

}  // namespace velmora
