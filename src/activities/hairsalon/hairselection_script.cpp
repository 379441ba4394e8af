/*
 * Passes a salon button's press to the dispatcher: each handler stores its own button in
 * clicked_object first, because HairShow and PanelShow read their target from there.
 */
#include "activities/hairsalon/hairselection_script.h"

#include "activities/hairsalon/hairshow_script.h"

namespace velmora {

void Hairselection_script::Hair_selection() {
    if (HairShow_script* show = HairShow_script::instance(engine())) {
        show->clicked_object = object().ref();
        show->HairShow();
    }
}

void Hairselection_script::PanelBtn_selection() {
    if (HairShow_script* show = HairShow_script::instance(engine())) {
        show->clicked_object = object().ref();
        show->PanelShow();
    }
}

}  // namespace velmora
