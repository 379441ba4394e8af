/*
 * Holds the slot pressed last in state shared through the current engine, and hands out its
 * behaviour on request. Opening runs from that record, so the press must be stored before
 * jewelry_show is called.
 */
#include "activities/jewelry/jewelryshow_script.h"

#include "activities/jewelry/jewelry_manageclick_script.h"
#include "activities/jewelry/jewelry_selection.h"
#include "platform/core/engine.h"
#include "shell/kit/scene_ops.h"
#include "shell/kit/sole_instance.h"

namespace velmora {

using namespace ops;

namespace {
struct Shared {
    ObjectRef clicked;
};
}  // namespace

ObjectRef& Jewelryshow_script::clicked_object() { return Engine::current().single<Shared>().clicked; }

Jewelryshow_script* Jewelryshow_script::instance(Engine& engine) {
    return soleInstance<Jewelryshow_script>(engine, "jewelry slot dispatchers");
}

Jewelry_selection* Jewelryshow_script::chosen() {
    SceneObject* slot = live(clicked_object());
    return slot ? slot->get<Jewelry_selection>() : nullptr;
}

void Jewelryshow_script::jewelry_show() {
    Jewelry_selection* slot = chosen();
    if (!slot || !slot->opens()) return;
    show(slot->jewelry_work);
    // Bead rows are matched on this name as well as the id, so it is set before the table starts
    // the piece.
    slot->jewelry_Namwget = slot->jewelry_name;
    if (JewelryManageclick_script* table = JewelryManageclick_script::instance(engine())) table->pieceChosen(*slot);
}

}  // namespace velmora
