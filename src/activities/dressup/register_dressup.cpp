#include "activities/dressup/register_dressup.h"

#include "activities/dressup/draggable.h"
#include "activities/dressup/draggable2.h"
#include "activities/dressup/dressup_panel_election.h"
#include "activities/dressup/dressup_script.h"
#include "activities/dressup/dressupshow_script.h"
#include "activities/dressup/main_dressup.h"
#include "activities/dressup/makeup_scribble.h"
#include "activities/dressup/makeup_script.h"
#include "activities/dressup/makeupselection_script.h"
#include "activities/dressup/makeupshow_script.h"
#include "platform/scene/registry.h"

namespace velmora {

void registerDressup(Registry& r) {
    // The main dress-up and its drags.
    r.add<Main_Dressup>("Main_Dressup");
    r.add<Draggable2>("Draggable2");
    r.add<Draggable1>("Draggable1");
    // The trendy dress-up.
    r.add<Dressup_script>("Dressup_script");
    r.add<DressupPanel_election>("DressupPanel_election");
    r.add<Dressupshow_script>("Dressupshow_script");
    // The makeup, whose colour buttons are the painting kit's scribble controller with the makeup's steps.
    r.add<Makeup_script>("Makeup_script");
    r.add<Makeupselection_script>("Makeupselection_script");
    r.add<Makeupshow_script>("Makeupshow_script");
    r.add<Draggable>("Draggable");
    r.add<MakeupScribble>("ScribbleImageController");
}

}  // namespace velmora
