// What the jewelry table costs: its first open in a fresh game (art read from the disk cache, no
// picture drawn), and its frames as its scenario plays, the frames a finger is down spreading
// the glue or carrying a bead apart.
#include <benchmark/benchmark.h>

#include <memory>

#include "harness/harness.h"
#include "scenario_replay.h"

namespace velmora {
namespace {

void BM_JewelryFirstOpen(benchmark::State& state) {
    std::unique_ptr<Harness> h;
    for (auto _ : state) {
        state.PauseTiming();
        h.reset();  // the last run's game goes untimed
        h = std::make_unique<Harness>(quiet());
        startUp(*h);
        state.ResumeTiming();
        h->openScene("Jewelry");
    }
    state.SetLabel("the jewelry table opened once in a fresh game, its behaviours started");
}
BENCHMARK(BM_JewelryFirstOpen)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_JewelryScenario(benchmark::State& state) { replayScenario(state, "jewelry.txt"); }
BENCHMARK(BM_JewelryScenario)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
