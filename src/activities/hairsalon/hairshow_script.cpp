/*
 * Carries out the salon's button presses. A button stores itself in clicked_object and calls
 * HairShow or PanelShow, which take the sprite, hair layer or panels from that button's own
 * fields. A press that fails its checks returns before anything changes, and a worn style is
 * reported on to HairSalon_script.
 */
#include "activities/hairsalon/hairshow_script.h"

#include "activities/hairsalon/hairsalon_script.h"
#include "activities/hairsalon/hairselection_script.h"
#include "character/girl_art.h"
#include "platform/core/engine.h"
#include "platform/scene/components.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

HairShow_script* HairShow_script::instance(Engine& engine) {
    auto found = engine.all<HairShow_script>();
    if (!found.empty()) return found.front();
    engine.log().warn("hair salon: no HairShow_script in the scene; the button does nothing");
    return nullptr;
}

Hairselection_script* HairShow_script::pressed() const {
    SceneObject* button = live(clicked_object);
    return button ? button->get<Hairselection_script>() : nullptr;
}

void HairShow_script::HairShow() {
    Hairselection_script* button = pressed();
    auto* image = button ? button->object().get<UIImage>() : nullptr;
    // Sprites are compared by name, and an unset Hair is refused first, so a button without a
    // style never reaches the hair layer.
    if (!image || !button->Hair || spriteName(image->sprite) != spriteName(button->Hair)) return;
    SceneObject* hair = live(button->Hair_obj);
    if (!hair) return;
    setSprite(hair, button->Hair);
    show(hair);
    // The style is her whole head of hair: her own hair goes while she wears it.
    if (SceneObject* girl = hair->parent()) doll::hideOwnHair(*girl);
    playSound(find("Hair_sound"));
    // Without a HairSalon_script the style still goes on; only the Done button is not offered.
    if (HairSalon_script* salon = HairSalon_script::instance(engine())) salon->hairstyleWorn();
}

void HairShow_script::PanelShow() {
    Hairselection_script* button = pressed();
    if (!button || button->object().name != button->PanelOpen) return;
    show(button->panel1);
    show(button->panel2, false);
    playSound(find("Panel_sound"));
}

}  // namespace velmora
