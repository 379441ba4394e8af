#include "activities/dressup/register_dressup.h"

#include "activities/dressup/draggable2.h"
#include "activities/dressup/main_dressup.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerDressup(Registry& r) {
    r.add<Main_Dressup>("Main_Dressup");
    r.add<Draggable2>("Draggable2");
    r.add<Draggable1>("Draggable1");
}

}  // namespace velmora
