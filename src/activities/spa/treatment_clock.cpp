/*
 * Plays the timed wait of a treatment as one routine: dim, clock in, ticking, clock out, brighten.
 * inScene() gathers the objects, the caller sets the options, and runTreatment() takes its own
 * copy, which lasts across the waits.
 */
#include "activities/spa/treatment_clock.h"

#include "platform/core/engine.h"
#include "platform/motion/tweens.h"
#include "platform/scene/behaviour.h"
#include "shell/kit/scene_ops.h"

namespace velmora {

using namespace ops;

namespace {

SceneObject* childOf(SceneObject* o, std::size_t i) { return o ? o->child(i) : nullptr; }

// An alarm clock's shake: back and forth until the clock is told to stop.
void startRocking(SceneObject* clock) {
    if (!clock) return;
    TweenSettings rock;
    rock.target = clock->ref();
    rock.kind = TweenKind::LocalRotation;
    rock.to = {-11.836f, 0, 0};
    rock.duration = 0.5;
    rock.ease = easingByName("Linear");
    rock.yoyo = true;
    clock->engine().tweens().add(std::move(rock));
}

void stopRocking(SceneObject* clock) {
    if (!clock) return;
    clock->engine().tweens().killTarget(clock);
    // The rocking can be cut off mid-swing, so the clock is set straight by hand.
    clock->localRotation = 0;
}

}  // namespace

TreatmentClock TreatmentClock::inScene(const Behaviour& scene, const std::string& appearSound) {
    Engine& e = scene.engine();
    auto at = [&](const std::string& name) { return refOf(e.find(name, &scene.object())); };
    TreatmentClock how;
    how.dull = at("Dull_screen");
    how.clock = at("Clock");
    how.clockIn = at("Clock_ref");
    how.clockOut = at("Clock_ref (1)");
    how.appear = at(appearSound);
    return how;
}

Routine runTreatment(TreatmentClock how) {
    co_await wait(0.6);
    // Looked up again after the long waits, as the object may have gone meanwhile.
    SceneObject* dull = live(how.dull);
    if (dull) dull->localScale = {1, 1, dull->localScale.z};
    playParticle(childOf(dull, 3));
    co_await wait(0.1);

    glideTo(live(how.clock), live(how.clockIn), 0.3);
    playSound(live(how.appear));
    // The glide is not waited for: with settle at 0 the ticking starts while the clock is still
    // moving.
    if (how.settle > 0) co_await wait(how.settle);
    playState(childOf(live(how.clock), 0), "clock");
    playSound(live(how.clock));
    if (how.onTicking) how.onTicking();
    co_await wait(7.5);

    dull = live(how.dull);
    playParticle(childOf(dull, 4));
    stopSound(live(how.clock));
    // Rocking must end before the glide below, because stopRocking() kills the tweens that target
    // the clock.
    if (how.rock) {
        startRocking(live(how.clock));
        co_await wait(0.6);
        stopRocking(live(how.clock));
    } else {
        co_await wait(1);
    }
    glideTo(live(how.clock), live(how.clockOut), 0.3);
    // Outlasts the 0.3-second glide, so the screen brightens after the clock has left.
    co_await wait(0.4);
    dull = live(how.dull);
    if (dull) dull->localScale = {0, 0, dull->localScale.z};
    stopParticle(childOf(dull, 3));
}

}  // namespace velmora
