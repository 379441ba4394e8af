#include "activities/kitchen/register_kitchen.h"

#include "platform/registry.h"

namespace velmora {

void registerKitchen(Registry& r) {
}

}  // namespace velmora
