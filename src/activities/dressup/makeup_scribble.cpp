/*
 * Handles the colour buttons of the makeup panels. A colour press loads the picture named by the
 * button's text and makes it the source texture of this object's painter and of its stroke layer.
 * The blush, lip and eye buttons also put a randomly drawn finished picture on the matching part
 * of the dress-up's face, while the mascara button records its choice and has the makeup script
 * offer the brush.
 */
#include "activities/dressup/makeup_scribble.h"

#include "activities/dressup/makeup_script.h"
#include "painting/earse_controller.h"
#include "painting/render_texture_painter.h"
#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"
#include "platform/store/prefs_store.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

void MakeupScribble::describe(Description<MakeupScribble>& d) {
    ScribbleImageController::describe(d);
    using S = MakeupScribble;
    d.handler("ChangeScribbleTexture", &S::ChangeScribbleTexture)
        .handler("ChangeScribbleTexture1", &S::ChangeScribbleTexture1)
        .handler("ChangeScribbleTexture2", &S::ChangeScribbleTexture2)
        .handler("ChangeScribbleTexture3", &S::ChangeScribbleTexture3)
        .handler("ChangeScribbleTexture4", &S::ChangeScribbleTexture4);
}

void MakeupScribble::colourBoth(const Sprite& picture) {
    if (RenderTexturePainter* own = object().get<RenderTexturePainter>()) own->setSourceTexture(picture);
    if (SceneObject* stroke = live(tempPainter))
        if (auto* painter = stroke->get<RenderTexturePainter>()) painter->setSourceTexture(picture);
}

// DressupFace is a plain interface, not a Behaviour, so it is found by casting the scene's
// behaviours in turn; the first match wins.
DressupFace* MakeupScribble::dressup() {
    for (Behaviour* b : engine().all<Behaviour>())
        if (auto* face = dynamic_cast<DressupFace*>(b)) return face;
    return nullptr;
}

void MakeupScribble::ChangeScribbleTexture(const std::string&) {
    SceneObject* brushObject = find("Brush");
    moveLocal(brushObject, {-5.67f, 0.14f, 0}, 0.5);
    // Stored before the brush check, so "Tool" becomes 3 even when the scene has no Brush.
    engine().prefs().setInt("Tool", 3);
    if (!brushObject) return;
    offsetObj = brushObject->ref();
    // The rub controller on this object needs the same brush, as Makeup_script::offerBrush finds
    // the tool through its offsetObj.
    if (auto* rub = object().get<EarseController>()) rub->offsetObj = brushObject->ref();
}

// The two pictures are independent: `texture` colours the paint, `art` is what the face part
// wears. Without a face neither changes.
void MakeupScribble::dressFace(const std::string& texture, SceneObject* (DressupFace::*part)(), const std::string& art) {
    DressupFace* face = dressup();
    if (!face) return;
    colourBoth(engine().resources().sprite(texture));
    SceneObject* worn = (face->*part)();
    show(worn);
    setSprite(worn, engine().resources().sprite(art));
}

void MakeupScribble::ChangeScribbleTexture1(const std::string& texture) {
    // A draw of 7 gives "Velmora/BLUSH/b (7)"; the space and brackets belong to the resource name.
    dressFace(texture, &DressupFace::blushPart, "Velmora/BLUSH/b (" + std::to_string(engine().random().range(1, 15)) + ")");
}

void MakeupScribble::ChangeScribbleTexture3(const std::string& texture) {
    dressFace(texture, &DressupFace::eyeMakeupPart, "Velmora/EYE MAKEUP/" + std::to_string(engine().random().range(1, 15)));
}

void MakeupScribble::ChangeScribbleTexture2(const std::string& texture) {
    DressupFace* face = dressup();
    if (!face) return;
    SceneObject* pressed = engine().pointer().selected();
    auto* image = pressed ? pressed->get<UIImage>() : nullptr;
    // The pressed button's own sprite name selects the lipstick picture, so a press without an
    // image leaves the icon as it was.
    if (SceneObject* icon = find("Lipstick_icon"); icon && image) setSprite(icon, face->lipstickIcon(spriteName(image->sprite)));
    dressFace(texture, &DressupFace::lipsPart, "Velmora/lips/" + std::to_string(engine().random().range(1, 19)));
}

void MakeupScribble::ChangeScribbleTexture4(const std::string& texture) {
    SceneObject* pressed = engine().pointer().selected();
    // The button sits inside its entry, so the entry is lit among its siblings in the row.
    if (SceneObject* entry = pressed ? pressed->parent() : nullptr) lightOnly(entry->parent(), entry);
    const Sprite picture = engine().resources().sprite(texture);
    colourBoth(picture);
    engine().prefs().setText("Makeup3", spriteName(picture));
    if (Makeup_script* makeup = Makeup_script::instance(engine())) makeup->offerBrush(object());
}

}  // namespace velmora
