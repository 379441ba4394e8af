/*
 * Registers the jewelry behaviours, each under a string equal to its class name. The string is
 * written separately, so renaming a class does not change the name it is registered under.
 */
#include "activities/jewelry/register_jewelry.h"

#include "activities/jewelry/beads_drag.h"
#include "activities/jewelry/gluedrag.h"
#include "activities/jewelry/jewelry_manageclick_script.h"
#include "activities/jewelry/jewelry_selection.h"
#include "activities/jewelry/jewelryshow_script.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerJewelry(Registry& r) {
    r.add<JewelryManageclick_script>("JewelryManageclick_script");
    r.add<Jewelry_selection>("Jewelry_selection");
    r.add<Jewelryshow_script>("Jewelryshow_script");
    r.add<BeadsDrag>("BeadsDrag");
    r.add<Gluedrag>("Gluedrag");
}

}  // namespace velmora
