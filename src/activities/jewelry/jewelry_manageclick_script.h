#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "activities/jewelry/bead_spots.h"
#include "platform/art/sprite_list.h"
#include "platform/motion/routine.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "shell/kit/glue.h"

namespace velmora {

class Jewelry_selection;

// The jewelry table: a kind is chosen, then a piece of it; the piece is glued and then beads are
// set on each of its spots, one bead a spot. It pays nothing and is left by the home button.
class JewelryManageclick_script : public Behaviour, public GlueSpot {
public:
    static constexpr std::size_t kKinds = 10;

    ObjectRef Jewelry;                  // holder of the slots; child 0 of each child is a slot
    ObjectRef panel1, panel2;           // the kind panel and the piece panel
    ObjectRef Kinds;                    // the kind buttons, kind 1 first
    SpriteList Jewelrytype;             // the kind buttons' pictures, kind 1 first
    ObjectRef Beads_accssTemplate;      // the bead of the chosen kind
    ObjectRef Beads1_accessTemplate, Beads2_accessTemplate;  // the round and the faceted bead
    std::vector<ObjectRef> BeadsTemplates;  // the bead per kind (kinds 1 and 2)
    bool MainG_helper = false;          // the glue's end has been handled
    bool NG_bool1 = false;              // the glue spot is full (the glue rule sets it)

    static JewelryManageclick_script* instance(Engine& engine);

    static void describe(Description<JewelryManageclick_script>& d) {
        using S = JewelryManageclick_script;
        d.field("Jewelry", &S::Jewelry).field("panel1", &S::panel1).field("panel2", &S::panel2)
            .field("Kinds", &S::Kinds).field("Jewelrytype", &S::Jewelrytype)
            .field("Beads_accssTemplate", &S::Beads_accssTemplate)
            .field("Beads1_accessTemplate", &S::Beads1_accessTemplate)
            .field("Beads2_accessTemplate", &S::Beads2_accessTemplate).field("BeadsTemplates", &S::BeadsTemplates)
            .handler("Change2", &S::Change2)
            .looksUp({glue::kTool, "BeadsPanel", "Beads1", "Beads2", "Glue_ref", "Character", "Sparkles",
                      "Bead_sparkle", "Glue_sparkle", "Glue_sound", "Bead_sound", "Done_sound", "Item_sound",
                      "Home_btn", "Finish_card"});
    }

    void start() override;
    void update() override;

    // A kind button was pressed: `button` shows the kind's picture.
    void Change2(SceneObject* button);
    // The bead of kind `kind` (1 or 2) becomes the one in use.
    void useTemplateOf(int kind);
    // A slot has opened its work area: the glue step starts.
    void pieceChosen(Jewelry_selection& slot);
    void glueSpread() override { NG_bool1 = true; }

    // A spot's guard: 0 is `helper`, n is `helperN`. Set once its bead is placed.
    bool& guard(int n) { return helpers_.at(static_cast<std::size_t>(n)); }
    // The spot operation named `op` ("Beads1" ... "NBeads9"): places one bead copy unless the
    // spot holds one already.
    void spot(std::string_view op);
    // Whether every spot of the chosen piece holds its bead.
    bool allBeadsSet() const;

private:
    Routine GlueDrag();
    Routine beadPanelIn();
    void dressKinds();
    void offerSlots();
    void guideBeads();
    void finish();
    SceneObject* templateFor(jewelry::From from);

    std::array<bool, jewelry::kGuards> helpers_{};
    bool done_ = false;
};

}  // namespace velmora
