/*
 * Adds the seven nail-art behaviours to the registry, each under a string name.
 */
#include "activities/nailart/register_nailart.h"

#include "activities/nailart/art_selection_script.h"
#include "activities/nailart/footart_script.h"
#include "activities/nailart/manage_click.h"
#include "activities/nailart/nailart_drag.h"
#include "activities/nailart/nailart_script.h"
#include "activities/nailart/nailart_selection.h"
#include "activities/nailart/nailshow_script.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerNailart(Registry& r) {
    // The strings repeat the class names exactly, mixed capitals included, as in "Nailart_Drag";
    // renaming a class in C++ leaves its registered name unchanged unless the string is edited
    // too.
    r.add<NailArt_script>("NailArt_script");
    r.add<FootArt_script>("FootArt_script");
    r.add<ArtSelection_script>("ArtSelection_script");
    r.add<NailArt_selection>("NailArt_selection");
    r.add<NailShow_script>("NailShow_script");
    r.add<ManageClick>("ManageClick");
    r.add<Nailart_Drag>("Nailart_Drag");
}

}  // namespace velmora
