/*
 * Makes the gym's behaviour available to scenes under the name GymDressup.
 */
#include "activities/gym/register_gym.h"

#include "activities/gym/gym_dressup.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerGym(Registry& r) { r.add<GymDressup>("GymDressup"); }

}  // namespace velmora
