/*
 * Registers the hall cleaning scene's controller and its drag behaviour, each under its class
 * name, so scenes can use them.
 */
#include "activities/cleaning/register_cleaning.h"

#include "activities/cleaning/stage_cleaning_script.h"
#include "activities/cleaning/stagecleaning_drag.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerCleaning(Registry& r) {
    r.add<StageCleaning_Script>("StageCleaning_Script");
    r.add<Stagecleaning_Drag>("Stagecleaning_Drag");
}

}  // namespace velmora
