#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace velmora {

// The makeup scene's way out: Next draws a gem reward onto the card (or, in the contest, slides
// the panel away and opens the comparison), the card's claim pays it and leaves for the hub.
class LoadScene_script : public Behaviour {
public:
    ObjectRef MainPanel;
    int diamond = 0;  // gems offered; 0 until Next draws them
    ObjectRef Rewardpopup;
    ObjectRef Text;
    ObjectRef diamond_pos;

    static void describe(Description<LoadScene_script>& d) {
        d.field("MainPanel", &LoadScene_script::MainPanel)
            .field("diamond", &LoadScene_script::diamond)
            .field("Rewardpopup", &LoadScene_script::Rewardpopup)
            .field("Text", &LoadScene_script::Text)
            .field("diamond_pos", &LoadScene_script::diamond_pos)
            .handler("Next_btn", &LoadScene_script::Next_btn)
            .handler("claim_btn", &LoadScene_script::claim_btn)
            .handler("VDresupNext_btn", &LoadScene_script::VDresupNext_btn);
    }

    void Next_btn() { startRoutine(next()); }
    void claim_btn();
    void VDresupNext_btn() { startRoutine(toComparison()); }

private:
    Routine next();
    Routine toComparison();
};

}  // namespace velmora
