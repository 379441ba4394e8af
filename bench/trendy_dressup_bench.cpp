// The trendy dress-up: its first open in a fresh game (the art on disk, nothing decoded yet in
// this engine), and the frames while an item is worn: a frock revealed from its hem up, then a
// top flown from the finger onto her.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "activities/dressup/dressup_script.h"
#include "harness/harness.h"
#include "platform/core/engine.h"
#include "shell/game_manager.h"

namespace velmora {
namespace {

HarnessOptions quiet() {
    HarnessOptions o;
    o.strict = false;
    return o;
}

void BM_TrendyDressupFirstOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto h = std::make_unique<Harness>(quiet());
        h->setRecord("Charcter_Name", "Bella");
        state.ResumeTiming();
        h->openScene("TrendyDressup");
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TrendyDressupFirstOpen)->Unit(benchmark::kMillisecond);

// Each iteration wears one item and runs the frames until it is on (1.2 s of game time); the
// counter is the slowest of those frames.
void BM_TrendyDressupWearingAnItem(benchmark::State& state) {
    Harness h(quiet());
    h.setRecord("Charcter_Name", "Bella");
    h.openScene("TrendyDressup");
    h.wait(1.2);
    h.tap("Close_btn");
    h.wait(4);
    Dressup_script* script = h.engine().all<Dressup_script>().front();
    double slowest = 0;
    int n = 0;
    for (auto _ : state) {
        if (n++ % 2 == 0) script->Frock_panel_work(h.resolve(n % 4 == 1 ? "TrendyFrock1/Item" : "TrendyFrock2/Item"));
        else script->Uppers_panel_work(h.resolve(n % 4 == 2 ? "TrendyUpper2/Item" : "TrendyUpper3/Item"));
        for (int f = 0; f < 72; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            h.frames(1);
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    state.counters["slowest frame ms"] = slowest;
}
BENCHMARK(BM_TrendyDressupWearingAnItem)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
