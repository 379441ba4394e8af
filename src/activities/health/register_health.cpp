#include "activities/health/register_health.h"

#include "platform/registry.h"

namespace velmora {

void registerHealth(Registry& r) {
}

}  // namespace velmora
