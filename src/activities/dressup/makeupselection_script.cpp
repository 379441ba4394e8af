/*
 * Records the pressed item button as the shared clicked object first, because Makeup_show() takes
 * no argument and reads it from there.
 */
#include "activities/dressup/makeupselection_script.h"

#include "activities/dressup/makeupshow_script.h"
#include "platform/core/engine.h"

namespace velmora {

void Makeupselection_script::Makeup_selection() {
    Makeupshow_script::click_object() = object().ref();
    if (Makeupshow_script* show = Makeupshow_script::instance(engine())) show->Makeup_show();
}

}  // namespace velmora
