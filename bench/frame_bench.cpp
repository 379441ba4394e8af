// What a busy scene costs per frame: 500 sprites, 200 running tweens and 50 routines waiting.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "harness/harness.h"
#include "platform/art/resources.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/components.h"

namespace velmora {
namespace {

// A behaviour that keeps one routine waiting, as scene controllers do between steps.
class Waiter : public Behaviour {
public:
    static void describe(Description<Waiter>&) {}
    void start() override { startRoutine(sleep()); }

private:
    // The loop begins a new wait whenever one ends, so the routine never finishes and the number
    // of waiting routines stays the same.
    Routine sleep() {
        for (;;) co_await wait(3600);
    }
};

HarnessOptions quiet() {
    HarnessOptions o;
    o.strict = false;
    return o;
}

// The load is layered: objects 0 to 49 have a sprite, a tween and a routine, 50 to 199 a sprite
// and a tween, and 200 to 499 a sprite alone.
void buildBusyScene(Harness& h) {
    h.engine().registry().add<Waiter>("Waiter");
    h.openScene(1);
    Engine& e = h.engine();
    auto sprite = e.resources().sprite("crown", 128, 128);
    for (int i = 0; i < 500; ++i) {
        SceneObject* o = e.create("Item" + std::to_string(i));
        // Lays the objects out in 25 columns and 20 rows, from (-8.5, -4.5) for object 0 to (8.3,
        // 4.05) for object 499.
        o->localPosition = {static_cast<float>(i % 25) * 0.7f - 8.5f, static_cast<float>(i / 25) * 0.45f - 4.5f, 0};
        auto* r = o->add<SpriteRenderer>();
        r->sprite = sprite;
        r->order = i % 7;
        if (i < 200) {
            TweenSettings t;
            t.target = o->ref();
            // Odd objects scale and even ones rotate, with durations from 0.5 to 0.9: object 3
            // scales to 1.3 over 0.8.
            t.kind = i % 2 ? TweenKind::Scale : TweenKind::LocalRotation;
            t.to = i % 2 ? Vec3{1.3f, 1.3f, 1} : Vec3{180, 0, 0};
            t.duration = 0.5 + (i % 5) * 0.1;
            t.yoyo = true;
            e.tweens().add(t);
        }
        if (i < 50) o->add<Waiter>();
    }
    // Frames run here keep the work of the first frames out of the timed loop.
    h.frames(2);
}

void BM_FrameUpdate(benchmark::State& state) {
    Harness h(quiet());
    buildBusyScene(h);
    for (auto _ : state) h.frames(1);
    state.SetLabel("500 sprites, 200 tweens, 50 routines; time per frame");
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdateAndRender(benchmark::State& state) {
    Harness h(quiet());
    buildBusyScene(h);
    int w = 0, ht = 0;
    for (auto _ : state) {
        h.frames(1);
        // DoNotOptimize keeps the compiler from dropping a picture whose result is not used.
        benchmark::DoNotOptimize(h.engine().renderer().capture(w, ht));
    }
    state.SetLabel("the same, plus a headless 1920x1080 picture");
}
BENCHMARK(BM_FrameUpdateAndRender)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
