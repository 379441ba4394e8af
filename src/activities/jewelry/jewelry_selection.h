#pragma once
#include <string>
#include <vector>

#include "platform/art/sprite_list.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// Sits on an item slot of the jewelry table's piece panel: the slot's picture for every kind, and
// for the three kinds that have work areas, the work area and the piece's id. Pressed, it opens
// its work area when its picture is the piece prepared for the chosen kind.
class Jewelry_selection : public Behaviour {
public:
    SpriteList jwellery_choice;           // the slot's picture per kind (entry k-1 for kind k)
    Sprite jewelry;                       // the piece prepared for the current kind (kinds 1-3)
    ObjectRef jewelry_work;               // its work area
    std::vector<ObjectRef> jewelry_rect;  // work areas per kind (entries 0-2)
    int id = 0;                           // the piece's id for the current kind
    std::vector<int> jewelry_id;          // ids per kind (entries 0-2)
    std::string jewelry_name;             // "Neckalce", "Bracelet" or "Earing"
    std::string jewelry_Namwget;          // the name taken over when the slot opens

    // The kind chosen, 1-based; 0 until one is.
    static int& JewelryType();
    // Kinds 1 to 3 open a work area; the others only show their picture.
    static constexpr int kWorkedKinds = 3;

    static void describe(Description<Jewelry_selection>& d) {
        using S = Jewelry_selection;
        d.field("jwellery_choice", &S::jwellery_choice).field("jewelry", &S::jewelry)
            .field("jewelry_work", &S::jewelry_work).field("jewelry_rect", &S::jewelry_rect).field("id", &S::id)
            .field("jewelry_id", &S::jewelry_id).field("jewelry_name", &S::jewelry_name)
            .field("jewelry_Namwget", &S::jewelry_Namwget).handler("Jewelry_click", &S::Jewelry_click);
    }

    // Dresses the slot for the chosen kind.
    void Jewllery_change();
    void Jewelry_click();
    // Whether pressing the slot would open a work area.
    bool opens() const;
};

}  // namespace velmora
