#include "activities/spa/register_spa.h"

#include "activities/spa/hand_spa_script1.h"
#include "platform/registry.h"

namespace velmora {

void registerSpa(Registry& r) {
    r.add<HandSpa_script1>("HandSpa_script1");
}

}  // namespace velmora
