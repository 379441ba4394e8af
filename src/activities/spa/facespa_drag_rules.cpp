// What dragging the face spa's rubbing tools does: the soap, towel and mask sound while held and
// the girl blinks again when the tool is let go; a generic "Tool" (the makeup brush's name) shuts
// her eyes while held. The painting layers do the rubbing itself.
#include <utility>

#include "activities/spa/face_eyes.h"
#include "activities/spa/facespa_script.h"
#include "platform/core/engine.h"
#include "shell/kit/drag.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

namespace {
SceneObject* sound(Drag& d, const char* name) { return d.engine().find(name, &d.object()); }
}  // namespace

void Facespa_script::addDragRules() {
    DragRule tool;
    tool.press = [](Drag& d) { face_eyes::close(d); };
    tool.release = [](Drag& d) { face_eyes::blinkAgain(d); };
    Drag::addRule(*this, "Tool", std::move(tool));
    // Plain locals, not a structured binding: clang 14 (the fuzz build) can't capture those.
    for (const auto& tool_sound : {std::pair{"Soap", "soap_sound"}, std::pair{"Towel", "towel_sound"},
                                   std::pair{"Mask", "Mask_sound"}}) {
        const char* name = tool_sound.first;
        const char* clip = tool_sound.second;
        DragRule rub;
        rub.press = [clip](Drag& d) { ops::playSound(sound(d, clip)); };
        rub.release = [clip](Drag& d) {
            ops::stopSound(sound(d, clip));
            face_eyes::blinkAgain(d);
        };
        Drag::addRule(*this, name, std::move(rub));
    }
}

}  // namespace velmora
