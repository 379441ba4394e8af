#include "activities/kitchen/kitchen_moves.h"

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/sound.h"

namespace velmora::kitchen {

namespace {
void tween(SceneObject* o, TweenKind kind, Vec3 to, double seconds, const char* ease = nullptr) {
    if (!o) return;
    TweenSpec spec;
    spec.target = o->ref();
    spec.kind = kind;
    spec.to = to;
    spec.duration = seconds;
    if (ease) spec.ease = easingByName(ease);
    o->engine().tweens().add(std::move(spec));
}
}  // namespace

void show(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

void moveLocal(SceneObject* o, Vec3 to, double seconds, const char* ease) {
    tween(o, TweenKind::LocalPosition, to, seconds, ease);
}

void moveWorld(SceneObject* o, Vec3 to, double seconds, const char* ease) {
    tween(o, TweenKind::Position, to, seconds, ease);
}

void rotateLocal(SceneObject* o, float degrees, double seconds) {
    tween(o, TweenKind::LocalRotation, {degrees, 0, 0}, seconds);
}

void scaleTo(SceneObject* o, Vec2 to, double seconds) { tween(o, TweenKind::Scale, {to.x, to.y, 1}, seconds); }

void fadeSprite(SceneObject* o, float alpha, double seconds) { tween(o, TweenKind::Alpha, {alpha, 0, 0}, seconds); }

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

void setInteractable(SceneObject* o, bool on) {
    if (!o) return;
    if (auto* b = o->get<Button>()) b->interactable = on;
    if (auto* grey = o->get<Grayscale>()) grey->enabled = !on;
}

}  // namespace velmora::kitchen
