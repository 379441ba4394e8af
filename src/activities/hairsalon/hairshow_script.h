#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

class Hairselection_script;

// The salon's one dispatcher: acts on the button pressed last, putting its hairstyle on the girl or
// switching its panels, when the button is what it says it is.
class HairShow_script : public Behaviour {
public:
    // The button pressed last (its Hairselection_script): every button of the salon records
    // itself here before the dispatcher acts.
    ObjectRef clicked_object;
    // The first dispatcher of the scene; null (logged) when the scene has none.
    static HairShow_script* instance(Engine& engine);

    static void describe(Description<HairShow_script>& d) {
        d.handler("HairShow", &HairShow_script::HairShow).handler("PanelShow", &HairShow_script::PanelShow)
            .looksUp({"Hair_sound", "Panel_sound"});
    }

    // The hairstyle goes on only while the button shows it: a button whose picture is another
    // sprite than its Hair is switched off.
    void HairShow();
    // The panels switch only when the button bears its PanelOpen text as its name.
    void PanelShow();

private:
    Hairselection_script* pressed() const;
};

}  // namespace velmora
