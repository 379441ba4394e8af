/*
 * Ties the makeup scene's behaviour classes to the names the registry knows them by. Each goes in
 * under its own class name except MakeupScribble, which is added as ScribbleImageController.
 */
#include "activities/dressup/register_makeup.h"

#include "activities/dressup/draggable.h"
#include "activities/dressup/makeup_scribble.h"
#include "activities/dressup/makeup_script.h"
#include "activities/dressup/makeupselection_script.h"
#include "activities/dressup/makeupshow_script.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerMakeup(Registry& r) {
    r.add<Makeup_script>("Makeup_script");
    r.add<Makeupselection_script>("Makeupselection_script");
    r.add<Makeupshow_script>("Makeupshow_script");
    r.add<Draggable>("Draggable");
    r.add<MakeupScribble>("ScribbleImageController");
}

}  // namespace velmora
