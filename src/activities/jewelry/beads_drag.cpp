#include "activities/jewelry/beads_drag.h"

#include "activities/jewelry/bead_spots.h"
#include "activities/jewelry/jewelry_manageclick_script.h"
#include "activities/jewelry/jewelry_selection.h"
#include "activities/jewelry/jewelryshow_script.h"
#include "platform/core/engine.h"
#include "shell/kit/glue.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

// The rows read the piece the player chose, whichever slot of the table that is.
void BeadsDrag::moved(const PointerEvent&) {
    const Jewelry_selection* chosen = Jewelryshow_script::chosen();
    if (!chosen) return;
    JewelryManageclick_script* table = nullptr;
    for (const jewelry::BeadRow& row : jewelry::kBeadRows) {
        if (object().name != row.tool || !jewelry::serves(row, chosen->id, chosen->jewelry_Namwget)) continue;
        if (!table && !(table = JewelryManageclick_script::instance(engine()))) return;
        if (table->guard(jewelry::spotNamed(row.op)->guard)) continue;
        SceneObject* slot = find(row.slot);
        if (!slot || !over(*slot)) continue;
        table->spot(row.op);
        // The empty seat fades under its bead (the glue spot stays: it holds the glue).
        if (std::string_view(row.slot) != glue::kSpot) ops::fadeSprite(slot, 0, 0.3);
    }
}

}  // namespace velmora
