// How long each of the makeup's four painting steps takes a steady hand: the brush is held and
// walked in rows to and fro over the part it paints at a hand's speed, until the step is done.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "harness/harness.h"
#include "platform/core/engine.h"
#include "platform/scene/screen_box.h"
#include "scenario_replay.h"

namespace velmora {
namespace {

struct Step {
    const char* button;
    const char* colour;
    const char* brush;
    const char* area;
};
constexpr Step kSteps[] = {
    {"Blushon_Panelbtn", "Makeup_Blush1/#0", "Brush", "Blush_area"},
    {"Eyeshade_Panelbtn", "Makeup_Shade1/#0", "Eyeshade_brush", "Eyeshade_area"},
    {"Mascara_panelbtn", "Makeup_Lash1/#0", "Mascara_icon", "Mascara_area"},
    {"Lipstick_panelbtn", "Makeup_Lips1/#0", "Lipstick_icon", "Lips_area"},
};
constexpr float kHandSpeed = 1000;  // reference pixels a second: a steady rub

// Game seconds of rubbing until `step` is done, or -1 when a long rub does not finish it.
double rubUntilDone(Harness& h, const Step& step) {
    SceneObject* brush = h.resolve(step.brush);
    const ScreenBox box = screenBoxOf(h.engine(), *h.resolve(step.area));
    h.press(step.brush);
    const double start = h.engine().time().now();
    const float w = box.max.x - box.min.x, height = box.max.y - box.min.y;
    for (int row = 0; row < 200; ++row) {
        // Each pass runs between the last one's rows, as a hand never quite retraces itself.
        const float lane = static_cast<float>(row % 10) + (row / 10 % 2 ? 0.75f : 0.25f);
        const float y = box.max.y - height * lane / 10;
        const Vec2 to{row % 2 ? box.min.x : box.max.x, y};
        const Vec2 from = h.engine().pointer().position();
        h.moveTo(to, std::hypot(to.x - from.x, to.y - from.y) / kHandSpeed);
        if (brush->findPath("Done_tick")) {
            h.release();
            return h.engine().time().now() - start;
        }
    }
    h.release();
    return -1;
}

void BM_MakeupRubEffort(benchmark::State& state) {
    const auto index = static_cast<std::size_t>(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        HarnessOptions o = quiet();
        o.strict = false;
        Harness h(o);
        h.setRecord("Makeup_scene", "Makeup");
        h.openScene("Makeupscene");
        h.tap("Start_btn");
        h.wait(2.8);
        for (std::size_t i = 0; i <= index; ++i) {
            h.tap(kSteps[i].button);
            h.tap(kSteps[i].colour);
            const double took = rubUntilDone(h, kSteps[i]);
            if (i == index) seconds = took;
            h.tap("Done_btn");
        }
    }
    state.counters["rub_seconds"] = seconds;
    state.SetLabel(std::string("makeup: rubbing ") + kSteps[index].area + " done at a steady hand's speed");
}
BENCHMARK(BM_MakeupRubEffort)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
