/*
 * Animates properties of scene objects by stepping a list of running tweens on game time. New
 * tweens are appended, and step advances each clock, turns it into a fraction, bends that with the
 * easing curve and writes the blended value to the target. Calls by id act on every tween sharing
 * that id. Killing by id or target only marks a tween dead, and the entry stays listed until a
 * later sweep, so queries skip dead ones. Targets are locked anew at each use, so a tween does not
 * keep its object alive.
 */
#include "platform/motion/tweens.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/motion/time.h"
#include "platform/scene/components.h"

namespace velmora {

std::uint64_t tweenTo(SceneObject* target, TweenKind kind, Vec3 to, double seconds, const char* ease, double delay) {
    // With no target nothing is added and the handle is 0.
    if (!target) return 0;
    TweenSettings settings;
    settings.target = target->ref();
    settings.kind = kind;
    settings.to = to;
    settings.duration = seconds;
    settings.delay = delay;
    // An unknown name gives null here, which add replaces with the default curve.
    if (ease) settings.ease = easingByName(ease);
    return target->engine().tweens().add(std::move(settings));
}

std::uint64_t Tweens::add(TweenSettings settings) {
    if (!settings.ease) settings.ease = easingByName(kDefaultEasing);
    Running r;
    r.handle = next_;
    r.settings = std::move(settings);
    // step skips a tween during the frame it was added, so its time starts counting on the next
    // one.
    r.addedFrame = time_.frame();
    tweens_.push_back(std::move(r));
    return next_++;
}

void Tweens::play(const std::string& id) {
    for (auto& t : tweens_)
        if (t.settings.id == id) t.settings.paused = false;
}

void Tweens::pause(const std::string& id) {
    for (auto& t : tweens_)
        if (t.settings.id == id) t.settings.paused = true;
}

// Puts the starting value back before forgetting it. Otherwise a tween without a `from` would read
// its half-way value as the new start. The delay runs again too, as the elapsed time returns to
// zero.
void Tweens::restart(const std::string& id) {
    for (auto& t : tweens_) {
        if (t.settings.id != id) continue;
        if (auto o = t.settings.target.lock(); o && t.start) write(*o, t.settings.kind, *t.start);
        t.elapsedUs = 0;
        t.start.reset();
        t.settings.paused = false;
    }
}

// Marking instead of erasing keeps the list intact when an onComplete handler calls this during
// step. A killed tween never runs its own onComplete.
void Tweens::kill(const std::string& id) {
    for (auto& t : tweens_)
        if (t.settings.id == id) t.dead = true;
}

void Tweens::killTarget(const SceneObject* target) {
    for (auto& t : tweens_)
        if (t.settings.target.lock().get() == target) t.dead = true;
}

// Only moves without an id are ended; named ones go on.
void Tweens::killMovesOf(const SceneObject* target) {
    for (auto& t : tweens_) {
        const bool move = t.settings.kind == TweenKind::Position || t.settings.kind == TweenKind::LocalPosition;
        if (move && t.settings.id.empty() && t.settings.target.lock().get() == target) t.dead = true;
    }
}

// Erases at once, which shifts the list, so it must not be called from a handler while step is
// walking it. Tweens whose target is gone are swept out as well.
void Tweens::killTargetsUnder(const SceneObject* root) {
    for (auto& t : tweens_) {
        auto o = t.settings.target.lock();
        if (!o || o->isDescendantOf(root)) t.dead = true;
    }
    std::erase_if(tweens_, [](const Running& t) { return t.dead; });
}

// A tween still waiting out its delay counts as playing, while a paused one only counts for
// exists.
bool Tweens::isPlaying(const std::string& id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Running& t) { return t.settings.id == id && !t.dead && !t.settings.paused; });
}

bool Tweens::exists(const std::string& id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Running& t) { return t.settings.id == id && !t.dead; });
}

bool Tweens::existsUnder(const std::string& id, const SceneObject& root) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Running& t) {
        if (t.dead || t.settings.id != id) return false;
        auto o = t.settings.target.lock();
        return o && (o.get() == &root || o->isDescendantOf(&root));
    });
}

// Call once a frame, since each call adds the frame's whole delta. The count is taken up front, so
// tweens added by handlers wait for a later call.
void Tweens::step() {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* t = &tweens_[i];
        if (t->dead) continue;
        auto target = t->settings.target.lock();
        if (!target || target->destroyed()) {
            t->dead = true;  // paused ones too: nothing is left to play
            continue;
        }
        // Paused time is not added, so a pause also holds up the delay.
        if (t->settings.paused || t->addedFrame == time_.frame()) continue;
        t->elapsedUs += time_.deltaUs();
        const std::int64_t delayUs = Time::toUs(t->settings.delay);
        if (t->elapsedUs < delayUs) continue;
        // The start is fixed once, after the delay, so whatever moved the object meanwhile is
        // taken into account.
        if (!t->start) t->start = t->settings.from.value_or(read(*target, t->settings.kind));
        const std::int64_t durUs = std::max<std::int64_t>(Time::toUs(t->settings.duration), 0);
        const std::int64_t runUs = t->elapsedUs - delayUs;
        float p;
        bool finished = false;
        // Handled apart because a zero length would divide by zero below. With yoyo it holds the
        // end value and never finishes.
        if (durUs == 0) {
            p = 1;
            finished = !t->settings.yoyo;
        } else if (t->settings.yoyo) {
            // A duration is held far below half the integer's range (Time::toUs), so its double fits.
            const std::int64_t cycle = runUs % (2 * durUs);
            // For a 1 s duration, 1.25 s into the run gives 2 - 1.25 = 0.75, on the way back. A
            // yoyo tween repeats until it is killed or its target goes.
            p = static_cast<float>(cycle <= durUs ? cycle : 2 * durUs - cycle) / static_cast<float>(durUs);
        } else {
            finished = runUs >= durUs;
            p = finished ? 1.f : static_cast<float>(runUs) / static_cast<float>(durUs);
        }
        // The last write skips the curve, so the tween lands on its end value whatever the curve
        // returns at 1.
        float e = finished ? 1.f : t->settings.ease(p);
        write(*target, t->settings.kind, lerp(*t->start, t->settings.to, e));
        if (finished) {
            // Dead before the handler runs, so exists no longer reports this tween there. The
            // handler is moved to a local because adding a tween may reallocate the list and free
            // the one it was stored in.
            t->dead = true;
            auto done = std::move(t->settings.onComplete);
            if (done) done();  // may add tweens: `t` is not used after this
        }
    }
    std::erase_if(tweens_, [](const Running& t) { return t.dead; });
}

// Drops everything without running any onComplete.
void Tweens::clear() { tweens_.clear(); }

Vec3 Tweens::read(SceneObject& o, TweenKind kind) {
    switch (kind) {
        case TweenKind::Position: return o.position();
        case TweenKind::LocalPosition: return o.localPosition;
        case TweenKind::Scale: return o.localScale;
        case TweenKind::Rotation: return {o.rotation(), 0, 0};
        case TweenKind::LocalRotation: return {o.localRotation, 0, 0};
        // The first component found gives the alpha, in the order sprite, image, text, but write
        // sets all three. An object with a sprite at 0.2 and a text at 1 therefore fades both from
        // 0.2.
        case TweenKind::Alpha:
            if (auto* s = o.get<SpriteRenderer>()) return {s->color.a(), 0, 0};
            if (auto* i = o.get<UIImage>()) return {i->color.a(), 0, 0};
            if (auto* x = o.get<UIText>()) return {x->color.a(), 0, 0};
            return {1, 0, 0};
        case TweenKind::Fill:
            if (auto* i = o.get<UIImage>()) return {i->fillAmount(), 0, 0};
            return {1, 0, 0};
    }
    return {};
}

// Single-number properties take x and ignore y and z, matching how read packs them. Alpha and Fill
// do nothing on an object without a fitting component.
void Tweens::write(SceneObject& o, TweenKind kind, Vec3 v) {
    switch (kind) {
        case TweenKind::Position: o.setPosition(v); break;
        case TweenKind::LocalPosition: o.localPosition = v; break;
        case TweenKind::Scale: o.localScale = v; break;
        case TweenKind::Rotation: o.setRotation(v.x); break;
        case TweenKind::LocalRotation: o.localRotation = v.x; break;
        case TweenKind::Alpha:
            if (auto* s = o.get<SpriteRenderer>()) s->setAlpha(v.x);
            if (auto* i = o.get<UIImage>()) i->setAlpha(v.x);
            if (auto* x = o.get<UIText>()) x->color.setA(v.x);
            break;
        case TweenKind::Fill:
            if (auto* i = o.get<UIImage>()) i->setFillAmount(v.x);
            break;
    }
}

}  // namespace velmora
