/*
 * Dresses a slot for the chosen kind and answers its press. The kind is one value shared by the
 * slots, so it must be set before Jewllery_change copies that kind's piece, work area and id into
 * the current fields. A press then opens the slot only if the picture on show matches the prepared
 * piece.
 */
#include "activities/jewelry/jewelry_selection.h"

#include "activities/jewelry/jewelry_manageclick_script.h"
#include "activities/jewelry/jewelryshow_script.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {
struct Shared {
    int kind = 0;
};

// Entry k-1 of a list the scene sets, or null (logged) when the scene's list is shorter.
template <class List>
auto entryFor(const Jewelry_selection& slot, const List& list, const char* what, int kind) -> decltype(&list[0]) {
    // Kind 0 would wrap to a huge index and fail the range check.
    const auto index = static_cast<std::size_t>(kind - 1);
    if (index < list.size()) return &list[index];
    slot.engine().log().warn("jewelry: slot \"" + slot.object().name + "\" has no " + what + " for kind " +
                             std::to_string(kind));
    return nullptr;
}
}  // namespace

int& Jewelry_selection::JewelryType() { return Engine::current().single<Shared>().kind; }

void Jewelry_selection::Jewllery_change() {
    const int k = JewelryType();
    if (k < 1 || k > static_cast<int>(JewelryManageclick_script::kKinds)) return;
    const auto index = static_cast<std::size_t>(k - 1);
    if (index >= jwellery_choice.size()) {
        engine().log().warn("jewelry: slot \"" + object().name + "\" has no picture for kind " + std::to_string(k));
        return;
    }
    const Sprite picture = jwellery_choice[index];
    setSprite(&object(), picture);
    // Kinds 4 to 10 stop here and keep the earlier piece; opens() refuses it unless both pictures
    // share a name.
    if (k > kWorkedKinds) return;
    const ObjectRef* work = entryFor(*this, jewelry_rect, "work area", k);
    const int* pieceId = entryFor(*this, jewelry_id, "id", k);
    // Nothing is stored until both lookups succeed, so a short list never leaves a new work area
    // with an old id.
    if (!work || !pieceId) return;
    jewelry = picture;
    jewelry_work = *work;
    id = *pieceId;
    if (k <= 2)
        if (JewelryManageclick_script* table = JewelryManageclick_script::instance(engine()))
            table->useTemplateOf(k);
}

bool Jewelry_selection::opens() const {
    auto* image = object().get<UIImage>();
    return image && jewelry && spriteName(image->sprite) == spriteName(jewelry) && live(jewelry_work);
}

void Jewelry_selection::Jewelry_click() {
    // Recorded first, because jewelry_show() reads the slot back through chosen().
    Jewelryshow_script::clicked_object() = object().ref();
    if (Jewelryshow_script* show = Jewelryshow_script::instance(engine())) show->jewelry_show();
}

}  // namespace velmora
