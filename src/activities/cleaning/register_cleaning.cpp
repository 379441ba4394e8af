#include "activities/cleaning/register_cleaning.h"

#include "platform/registry.h"

namespace velmora {

void registerCleaning(Registry& r) {
}

}  // namespace velmora
