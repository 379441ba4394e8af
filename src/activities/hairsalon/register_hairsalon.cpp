/*
 * Registers the salon's three behaviours under their class names; at run time the buttons reach
 * the dispatcher, and it the salon, through the engine's lookup.
 */
#include "activities/hairsalon/register_hairsalon.h"

#include "activities/hairsalon/hairsalon_script.h"
#include "activities/hairsalon/hairselection_script.h"
#include "activities/hairsalon/hairshow_script.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerHairsalon(Registry& r) {
    r.add<HairSalon_script>("HairSalon_script");
    r.add<Hairselection_script>("Hairselection_script");
    r.add<HairShow_script>("HairShow_script");
}

}  // namespace velmora
