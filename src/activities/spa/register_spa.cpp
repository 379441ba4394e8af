/*
 * Adds the spa behaviours to the registry, each under a string equal to its class name.
 */
#include "activities/spa/register_spa.h"

#include "activities/spa/coverage_bar.h"
#include "activities/spa/faceobject_selection.h"
#include "activities/spa/facespa_script.h"
#include "activities/spa/footspa_drag.h"
#include "activities/spa/footspa_script.h"
#include "activities/spa/footspa_selectionobject.h"
#include "activities/spa/footspa_show.h"
#include "activities/spa/hand_spa_script1.h"
#include "activities/spa/spaselection_script.h"
#include "platform/scene/registry.h"

namespace velmora {

// The string is separate from the type, so renaming a class leaves its registered name unchanged
// until the string is edited too. A new spa behaviour needs its own line here.
void registerSpa(Registry& r) {
    r.add<HandSpa_script1>("HandSpa_script1");
    r.add<Footspa_script>("Footspa_script");
    r.add<Footspa_Drag>("Footspa_Drag");
    r.add<Footspa_Selectionobject>("Footspa_Selectionobject");
    r.add<Footspa_show>("Footspa_show");
    r.add<Spaselection_script>("Spaselection_script");
    r.add<Facespa_script>("Facespa_script");
    r.add<Faceobject_selection>("Faceobject_selection");
    r.add<Facespa_show>("Facespa_show");
    r.add<CoverageBar>("CoverageBar");
}

}  // namespace velmora
