#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// The salon: the chosen girl sits in the chair before the mirror while the player tries hairstyles
// on her from two panels. Once she wears one, "Done" finishes the look with a sparkle, her happy
// face and a celebration; each new style after it can be finished again. The salon pays nothing
// and is left by the home button.
class HairSalon_script : public Behaviour {
public:
    static void describe(Description<HairSalon_script>& d) {
        d.handler("Done_btn", &HairSalon_script::Done_btn)
            .looksUp({"Character", "Done_btn", "Done_card", "Done_sparkle", "Done_sound"});
    }
    static HairSalon_script* instance(Engine& engine);

    void awake() override;
    // A hairstyle has gone on: the look can be finished.
    void hairstyleWorn();
    void Done_btn();
};

}  // namespace velmora
