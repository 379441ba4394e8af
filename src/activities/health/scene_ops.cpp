/*
 * Small helpers that find a component on an object and act only if both exist, so a failed lookup
 * can be passed straight in.
 */
#include "activities/health/scene_ops.h"

#include "platform/components.h"
#include "platform/object.h"
#include "platform/particles.h"
#include "platform/sound.h"

namespace velmora::health {

void playSound(SceneObject* o) {
    if (auto* s = o ? o->get<Sound>() : nullptr) s->play();
}

void stopSound(SceneObject* o) {
    if (auto* s = o ? o->get<Sound>() : nullptr) s->stop();
}

// The effect and the sound are independent: an object with only one of them still plays that one.
void playEffect(SceneObject* o) {
    if (!o) return;
    if (auto* fx = o->get<ParticleEffect>()) fx->play();
    playSound(o);
}

void stopParticles(SceneObject* o) {
    if (auto* fx = o ? o->get<ParticleEffect>() : nullptr) fx->stop();
}

void offerButton(SceneObject* button) {
    if (!button) return;
    if (auto* grey = button->get<Grayscale>()) grey->enabled = false;
    if (auto* b = button->get<Button>()) b->interactable = true;
}

void greyButton(SceneObject* button) {
    if (!button) return;
    if (auto* grey = button->get<Grayscale>()) grey->enabled = true;
    if (auto* b = button->get<Button>()) b->interactable = false;
}

// Darkens the direct children first, then lights `lit`; the other order would switch `lit` off
// again when it is in the row. A null `lit` leaves the whole row dark.
void lightOnly(SceneObject* row, SceneObject* lit) {
    if (!row) return;
    for (auto& child : row->children())
        if (auto* image = child->get<UIImage>()) image->enabled = false;
    if (auto* image = lit ? lit->get<UIImage>() : nullptr) image->enabled = true;
}

}  // namespace velmora::health
