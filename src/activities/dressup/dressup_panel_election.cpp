/*
 * Opens the category button's panel and records that button in the scene's keeper; without one,
 * only the panel opens.
 */
#include "activities/dressup/dressup_panel_election.h"

#include "activities/dressup/dressupshow_script.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

void DressupPanel_election::Panel_selection() {
    ops::show(Panel_active);
    if (Dressupshow_script* keeper = Dressupshow_script::instance(engine())) keeper->Last_obj = object().ref();
}

}  // namespace velmora
