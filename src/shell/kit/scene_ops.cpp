/*
 * Small operations that look up a component on an object and change it, doing nothing when the
 * object or the component is missing. Moves, turns, scaling and fades go through tweenTo and play
 * out over the following frames, while the rest take effect within the call. The larger ones, such
 * as playEffect, startIntro and tickOff, are built from the simpler ones. No state is held here
 * between calls.
 */
#include "shell/kit/scene_ops.h"

#include <charconv>

#include "platform/audio/sound.h"
#include "platform/core/engine.h"
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "platform/scene/components.h"
#include "shell/palette.h"

namespace velmora::ops {

SceneObject* live(const ObjectRef& ref) {
    auto o = ref.lock();
    // The lock ends on return and the caller gets a plain pointer, so look the object up again
    // after a wait instead of keeping it.
    return o && !o->destroyed() ? o.get() : nullptr;
}

void show(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

void show(const ObjectRef& ref, bool on) { show(ref.lock().get(), on); }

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

void playEffect(SceneObject* o) {
    playParticle(o);
    playSound(o);
}

void offerButton(SceneObject* button, bool on) {
    if (!button) return;
    if (auto* grey = button->get<Grayscale>()) grey->enabled = !on;
    if (auto* b = button->get<Button>()) b->interactable = on;
}

void lightOnly(SceneObject* row, SceneObject* lit) {
    if (!row) return;
    // Clearing comes first, so `lit` ends up on even when it is one of these children. Only direct
    // children are cleared, and a null `lit` leaves them all dark.
    for (auto& child : row->children())
        if (auto* image = child->get<UIImage>()) image->enabled = false;
    if (auto* image = lit ? lit->get<UIImage>() : nullptr) image->enabled = true;
}

void moveLocal(SceneObject* o, Vec3 to, double seconds, const char* ease) {
    tweenTo(o, TweenKind::LocalPosition, to, seconds, ease);
}

void moveWorld(SceneObject* o, Vec3 to, double seconds, const char* ease) {
    tweenTo(o, TweenKind::Position, to, seconds, ease);
}

void glideTo(SceneObject* o, SceneObject* mark, double seconds, const char* ease) {
    if (o && mark) moveWorld(o, mark->position(), seconds, ease);
}

void rotateLocal(SceneObject* o, float degrees, double seconds) {
    // The angle travels in the first component, as the alpha does in fadeSprite.
    tweenTo(o, TweenKind::LocalRotation, {degrees, 0, 0}, seconds);
}

void scaleTo(SceneObject* o, Vec2 to, double seconds) { tweenTo(o, TweenKind::Scale, {to.x, to.y, 1}, seconds); }

void fadeSprite(SceneObject* o, float alpha, double seconds) { tweenTo(o, TweenKind::Alpha, {alpha, 0, 0}, seconds); }

void setOrder(SceneObject* o, int order) {
    if (auto* s = o ? o->get<SpriteRenderer>() : nullptr) s->order = order;
}

void showImage(SceneObject* o, bool on) {
    if (auto* image = o ? o->get<UIImage>() : nullptr) image->enabled = on;
}

void setSprite(SceneObject* o, const Sprite& sprite) {
    if (!o) return;
    if (auto* s = o->get<SpriteRenderer>()) s->sprite = sprite;
    if (auto* i = o->get<UIImage>()) i->sprite = sprite;
}

bool writeText(SceneObject* o, const std::string& text) {
    auto* t = o ? o->get<UIText>() : nullptr;
    if (!t) return false;
    t->text = text;
    return true;
}

int readNumber(const SceneObject* o) {
    auto* t = o ? o->get<UIText>() : nullptr;
    if (!t) return 0;
    const std::string& s = t->text;
    const auto first = s.find_first_not_of(' ');
    const auto last = s.find_last_not_of(' ');
    // Empty or all-blank text stops here, before `first` and `last`, which are then both npos, are
    // used to build pointers.
    if (first == std::string::npos) return 0;
    int value = 0;
    const char* end = s.data() + last + 1;
    auto [ptr, ec] = std::from_chars(s.data() + first, end, value);
    // The number must fill the trimmed text: " 12 " gives 12, but "12/20" stops at the slash and
    // gives 0, as does a value too large for int. A result of 0 therefore does not tell a written
    // zero from unreadable text.
    return ec == std::errc() && ptr == end ? value : 0;
}

void playState(SceneObject* o, const char* state) {
    if (auto* a = o ? o->get<Animator>() : nullptr) a->play(state);
}

void animate(SceneObject* o, bool on) {
    if (auto* a = o ? o->get<Animator>() : nullptr) a->enabled = on;
}

void startIntro(SceneObject* anim, bool animateClip) {
    SceneObject* clip = anim ? anim->child(0) : nullptr;
    animate(clip, animateClip);
    playSound(clip);
}

void tickOff(SceneObject* row, const std::string& result, bool normal) {
    if (!row) return;
    show(row->child(0));
    playSound(row);
    if (result.empty()) return;
    SceneObject* line = row->child(1);
    if (!writeText(line, result)) return;
    // writeText succeeded, so both the line and its UIText are known to exist and need no further
    // null check.
    line->get<UIText>()->color = normal ? palette::kFine : palette::kUnwell;
    show(line);
}

}  // namespace velmora::ops
