/*
 * Turns short calls into tweens or into changes on one component of an object. The motions go
 * through tweenTo() with a kind and a Vec3, while the rest look the component up first and do
 * nothing if it is absent.
 */
#include "activities/kitchen/kitchen_moves.h"

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/sound.h"

namespace velmora::kitchen {

void show(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

void moveLocal(SceneObject* o, Vec3 to, double seconds, const char* ease) {
    tweenTo(o, TweenKind::LocalPosition, to, seconds, ease);
}

void moveWorld(SceneObject* o, Vec3 to, double seconds, const char* ease) {
    tweenTo(o, TweenKind::Position, to, seconds, ease);
}

// The angle travels in the first slot of the Vec3; the other two are filler.
void rotateLocal(SceneObject* o, float degrees, double seconds) {
    tweenTo(o, TweenKind::LocalRotation, {degrees, 0, 0}, seconds);
}

// z is held at 1, so only width and height change.
void scaleTo(SceneObject* o, Vec2 to, double seconds) { tweenTo(o, TweenKind::Scale, {to.x, to.y, 1}, seconds); }

void fadeSprite(SceneObject* o, float alpha, double seconds) { tweenTo(o, TweenKind::Alpha, {alpha, 0, 0}, seconds); }

void playSound(SceneObject* o) {
    if (auto* s = o ? o->get<Sound>() : nullptr) s->play();
}

void stopSound(SceneObject* o) {
    if (auto* s = o ? o->get<Sound>() : nullptr) s->stop();
}

void playParticle(SceneObject* o) {
    if (auto* p = o ? o->get<ParticleEffect>() : nullptr) p->play();
}

void stopParticle(SceneObject* o) {
    if (auto* p = o ? o->get<ParticleEffect>() : nullptr) p->stop();
}

void setOrder(SceneObject* o, int order) {
    if (auto* s = o ? o->get<SpriteRenderer>() : nullptr) s->order = order;
}

// The two parts are independent: an object with only one of them still gets that half. Grey is the
// inverse of `on`.
void setInteractable(SceneObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->get<Button>()) b->interactable = on;
    if (auto* grey = o->get<Grayscale>()) grey->enabled = !on;
}

}  // namespace velmora::kitchen
