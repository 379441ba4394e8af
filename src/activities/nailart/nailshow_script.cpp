/*
 * Puts a pressed item on the nail. The button has stored itself in click_object beforehand;
 * pressed() turns that into its NailArt_selection, and apply() checks the item, dresses the layer
 * and plays the effects. Hand art and foot art share this path, and foot-art beads add a selection
 * mark and a move.
 */
#include "activities/nailart/nailshow_script.h"

#include "activities/nailart/footart_script.h"
#include "activities/nailart/nail_studio.h"
#include "activities/nailart/nailart_selection.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/reaction.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {
struct Shared {
    ObjectRef clicked;
};
}  // namespace

ObjectRef& NailShow_script::click_object() { return Engine::current().single<Shared>().clicked; }

NailShow_script* NailShow_script::instance(Engine& engine) {
    auto found = engine.all<NailShow_script>();
    // Exactly one dispatcher must be in the scene; with none or several the caller gets null and
    // the press is dropped with a warning.
    if (found.size() == 1) return found.front();
    engine.log().warn("nail art: " + std::to_string(found.size()) + " item dispatchers; the item does nothing");
    return nullptr;
}

NailArt_selection* NailShow_script::pressed() const {
    SceneObject* button = live(click_object());
    return button ? button->get<NailArt_selection>() : nullptr;
}

// The item goes on when its picture and its Nail are the same item.
bool NailShow_script::apply(NailArt_selection& item) {
    auto* image = item.object().get<UIImage>();
    // Names are compared, not sprites, because the button's picture and the Nail are loaded from
    // different folders.
    if (!image || !item.Nail || spriteName(image->sprite) != spriteName(item.Nail)) return false;
    SceneObject* layer = live(item.NailType);
    // Both checks come before the first effect, so a refused item changes nothing and plays no
    // success sound.
    if (!layer) return false;
    playSound(find("NailC_sound"));
    show(layer);
    setSprite(layer, item.Nail);
    playEffect(find("SparkleWhite"));
    react(findQuiet("Character"), Mood::Happy);
    return true;
}

void NailShow_script::Nailshow() {
    playSound(find("Itemsound"));
    if (NailArt_selection* item = pressed()) apply(*item);
}

void NailShow_script::NailBeadsshow1() {
    playSound(find("Itemsound"));
    NailArt_selection* item = pressed();
    if (!item) return;
    SceneObject* entry = item->object().parent();
    // Every entry loses its mark before the item is tried, so a refused bead leaves none marked.
    if (FootArt_script* foot = FootArt_script::instance(engine()))
        for (const ObjectRef& ref : foot->NailbeadsPanel) showImage(live(ref), false);
    if (!apply(*item)) return;
    showImage(entry);
    // An item without a position still goes on, and its layer stays where it is.
    if (SceneObject* layer = live(item->NailType); layer && !item->Beads_pos.empty()) {
        const Vec2 at = item->Beads_pos[0];
        moveLocal(layer, {at.x, at.y, 1}, 0.1);
    }
}

void NailShow_script::win_sound_play() { playWinSound(*this); }

}  // namespace velmora
