/*
 * Slides a container's panels in two timed groups. The handlers anim() and anim1() only supply
 * targets and durations to slides(), which starts the first group, waits kPause and starts the
 * second, each through slide().
 */
#include "shell/animations/animation_script.h"

#include "platform/core/engine.h"

namespace velmora {

namespace {
// Counted from the start of the first group. Its slides take 0.5 seconds, so the second group
// starts 0.2 seconds after they end.
constexpr double kPause = 0.7;  // between the two groups of slides
}

void Animation_script::anim(SceneObject* container) {
    if (!container) return;
    startRoutine(slides(container->ref(), {{0, {338, 0, 0}}, {1, {-343, 0, 0}}}, 0.5, {{2, {0, 0, 0}}}, 0.5));
}

void Animation_script::anim1(SceneObject* container) {
    if (!container) return;
    startRoutine(slides(container->ref(), {{2, {4.22f, 5.79f, 0}}}, 0.5,
                        {{0, {17.11f, -2.311985f, 0}}, {1, {-9.31f, -2.311985f, 0}}}, 0.6));
}

Routine Animation_script::slides(ObjectRef container, std::vector<Slide> first, double firstTime,
                                 std::vector<Slide> then, double thenTime) {
    if (auto c = container.lock()) slide(*c, first, firstTime);
    co_await wait(kPause);
    // The container may have gone during the wait, so it is locked and checked again.
    if (auto c = container.lock(); c && !c->destroyed()) slide(*c, then, thenTime);
}

void Animation_script::slide(SceneObject& container, const std::vector<Slide>& moves, double seconds) {
    for (const Slide& m : moves) {
        SceneObject* panel = container.child(m.child);
        // A missing child is logged and skipped; the other panels still move.
        if (!panel) {
            engine().log().warn("Animation_script: \"" + container.name + "\" has no child " + std::to_string(m.child));
            continue;
        }
        tweenTo(panel, TweenKind::LocalPosition, m.to, seconds, "Linear");
    }
}

}  // namespace velmora
