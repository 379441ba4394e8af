#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on an item button of the nail paint, pattern and bead panels: the picture it shows and the
// sprite it puts on which nail layer. A shape choice prepares it for that shape and the chosen
// hand; until then its picture and its Nail differ in name, and pressing it changes no nail.
class NailArt_selection : public Behaviour {
public:
    ObjectRef NailType;                    // the nail layer this item decorates
    Sprite Nail;                           // what it puts there
    std::vector<ObjectRef> Nailpattern;    // the left hand's layer for each shape
    std::vector<ObjectRef> Nailpattern1;   // the right hand's
    std::vector<Vec2> Beads_pos;           // where a bead goes (entry 0, in foot art)

    // The nail shape chosen, 1 to 4; 0 until one is. Kept for the whole run: foot art reads it too.
    static int& nailType();

    static void describe(Description<NailArt_selection>& d) {
        using S = NailArt_selection;
        d.field("NailType", &S::NailType).field("Nail", &S::Nail).field("Nailpattern", &S::Nailpattern)
            .field("Nailpattern1", &S::Nailpattern1).field("Beads_pos", &S::Beads_pos)
            .handler("Nail_selection", &S::Nail_selection).handler("Nail_selection1", &S::Nail_selection1)
            .handler("Nail_selection2", &S::Nail_selection2);
    }

    void Nail_selection();   // paint and patterns
    void Nail_selection1();  // beads, hand art
    void Nail_selection2();  // beads, foot art

    void Nailpattern_change();
    void Nailpaint_change();
    void NailBeads_change();

private:
    // For shape k: the button shows `icon` + k + `iconTail` + its name and puts on `nail` + k + its name.
    void change(const char* icon, const char* iconTail, const char* nail, bool bead);
};

}  // namespace velmora
