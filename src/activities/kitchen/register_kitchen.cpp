/*
 * Puts the kitchen's four behaviour types into the registry it is handed, each under a string
 * spelled exactly like its class, so renaming a class leaves its registered name unchanged.
 */
#include "activities/kitchen/register_kitchen.h"

#include "activities/kitchen/bowl_mixing_animation.h"
#include "activities/kitchen/depth_mask_reveal.h"
#include "activities/kitchen/kitchen_scene_script.h"
#include "activities/kitchen/liquid_effect.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerKitchen(Registry& r) {
    r.add<KitchenScene_script>("KitchenScene_script");
    r.add<BowlMixingAnimation>("BowlMixingAnimation");
    r.add<LiquidEffect>("LiquidEffect");
    r.add<DepthMaskReveal>("DepthMaskReveal");
}

}  // namespace velmora
