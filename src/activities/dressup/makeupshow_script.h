#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class Makeupselection_script;

// Puts the makeup item last pressed on her: the highlight moves to its entry, the part shows the
// item, and the choice is kept under "Makeup1" .. "Makeup6" for the contest.
class Makeupshow_script : public Behaviour {
public:
    // The item button last pressed.
    static ObjectRef& click_object();
    static Makeupshow_script* instance(Engine& engine);

    static void describe(Description<Makeupshow_script>& d) {
        d.handler("Itemsound", &Makeupshow_script::Itemsound)
            .looksUp({"Itemsound", "SparkleWhite", "Hair", "Hair1", "Win_sound1", "Win_sound2", "Win_sound3", "Win_sound4"});
    }

    void Makeup_show();
    void Itemsound();

private:
    Makeupselection_script* pressed() const;
    void wear(Makeupselection_script& item);
};

}  // namespace velmora
