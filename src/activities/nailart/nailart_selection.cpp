/*
 * Prepares an item button for the chosen nail shape and hand, and passes its presses on to the
 * scene's NailShow_script. The change methods fill in the button's picture, Nail and NailType; a
 * later press only records the button in click_object and calls the dispatcher, which reads those
 * fields back.
 */
#include "activities/nailart/nailart_selection.h"

#include <string>

#include "activities/nailart/nailshow_script.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

namespace {
struct Shared {
    int nailType = 0;
};
}  // namespace

// The reference leads into storage held by the engine, so a write through it changes the shape for
// every item button.
int& NailArt_selection::nailType() { return Engine::current().single<Shared>().nailType; }

void NailArt_selection::Nail_selection() {
    // Set before the call, since Nailshow() takes no argument and finds the item through
    // click_object.
    NailShow_script::click_object() = object().ref();
    if (NailShow_script* show = NailShow_script::instance(engine())) show->Nailshow();
}

void NailArt_selection::Nail_selection1() {
    NailShow_script::click_object() = object().ref();
    if (NailShow_script* show = NailShow_script::instance(engine())) show->NailBeadsshow();
}

void NailArt_selection::Nail_selection2() {
    NailShow_script::click_object() = object().ref();
    if (NailShow_script* show = NailShow_script::instance(engine())) show->NailBeadsshow1();
}

// For shape 2, a pattern button named "Dots" shows "pattern2_icon/Dots" and puts on
// "Pattern2/Dots"; a bead button shows "Beadsicon/Dots" for any shape and puts on "Beads2/Dots".
void NailArt_selection::change(const char* icon, const char* iconTail, const char* nail, bool bead) {
    const int k = nailType();
    if (k < 1 || k > 4) return;
    const std::string shape = std::to_string(k);
    Resources& art = engine().resources();
    const std::string picture = bead ? std::string(icon) : icon + shape + iconTail;
    ops::setSprite(&object(), art.sprite(picture + object().name));
    Nail = art.sprite(nail + shape + "/" + object().name);
    const int hand = engine().prefs().getInt("Hand");
    const std::vector<ObjectRef>* list = hand == 1 ? &Nailpattern : hand == 2 ? &Nailpattern1 : nullptr;
    // With no hand stored the pictures are already changed, but NailType keeps its old layer.
    if (!list) return;
    // Beads use entry 0 for every shape; for paint and patterns shape 3 uses entry 2.
    const std::size_t index = bead ? 0 : static_cast<std::size_t>(k - 1);
    if (index < list->size()) NailType = (*list)[index];
    else engine().log().warn("nail art: \"" + object().name + "\" has no nail layer " + std::to_string(index));
}

void NailArt_selection::Nailpattern_change() { change("pattern", "_icon/", "Pattern", false); }
void NailArt_selection::Nailpaint_change() { change("Nailpaint", "_icon/", "Nailpaint", false); }
void NailArt_selection::NailBeads_change() { change("Beadsicon/", "", "Beads", true); }

}  // namespace velmora
