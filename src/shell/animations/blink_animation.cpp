/*
 * Plays a list of sprites frame by frame on a UI image or a sprite renderer. The two public
 * handlers start the routines forward() and backward(), which wait before each frame and draw it
 * through show(); a false result from show() ends the routine.
 */
#include "shell/animations/blink_animation.h"

#include "platform/core/engine.h"

namespace velmora {

template <class Shows>
void FrameBlink<Shows>::statCardAnimation() {
    if (loop && animArray.empty()) {
        // With nothing to show a loop would start over at once, for ever.
        if (!warnedEmptyLoop_) engine().log().warn("blink on \"" + object().name + "\" loops over no sprites");
        warnedEmptyLoop_ = true;
        return;
    }
    startRoutine(forward());
}

template <class Shows>
void FrameBlink<Shows>::repeatAnimation(const std::string& name) {
    if (SceneObject* target = find(name)) startRoutine(backward(target->ref()));
}

template <class Shows>
bool FrameBlink<Shows>::show(SceneObject& on, const Sprite& sprite) {
    auto* c = on.get<Shows>();
    if (!c) {
        engine().log().warn("blink: \"" + on.name + "\" has nothing to show frames on");
        return false;
    }
    c->sprite = sprite;
    return true;
}

template <class Shows>
Routine FrameBlink<Shows>::forward() {
    do {
        if (animArray.empty()) co_return;  // emptied while looping: never spin without a wait
        for (std::size_t i = 0; i < animArray.size(); ++i) {
            co_await wait(time);
            // The list may have shrunk during the wait, so the index is checked again before use.
            if (i >= animArray.size() || !show(object(), animArray[i])) co_return;
        }
    } while (loop);
}

template <class Shows>
Routine FrameBlink<Shows>::backward(ObjectRef target) {
    // Testing before decrementing lets the unsigned index stop at 0: three frames play as 2, 1, 0.
    // An empty list plays nothing, and loop has no effect here.
    for (std::size_t i = animArray.size(); i-- > 0;) {
        co_await wait(time);
        auto o = target.lock();
        if (!o || o->destroyed() || i >= animArray.size() || !show(*o, animArray[i])) co_return;
    }
}

// The member bodies live in this source, so a further component type needs its own instantiation
// here to link.
template class FrameBlink<UIImage>;
template class FrameBlink<SpriteRenderer>;

}  // namespace velmora
