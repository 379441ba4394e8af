/*
 * Enters the health behaviours in the registry, each under a string equal to its class name.
 */
#include "activities/health/register_health.h"

#include "activities/health/cure_drag.h"
#include "activities/health/measurement_script.h"
#include "activities/health/medical_script.h"
#include "activities/health/tape_pull.h"
#include "activities/health/xray_anim.h"
#include "platform/scene/registry.h"

namespace velmora {

// The strings are keys of their own: renaming a class does not change the name it is registered
// under.
void registerHealth(Registry& r) {
    r.add<Measurement_script>("Measurement_script");
    r.add<Medical_script>("Medical_script");
    r.add<Cure_drag>("Cure_drag");
    r.add<Xray_anim>("Xray_anim");
    r.add<TapePull>("TapePull");
}

}  // namespace velmora
