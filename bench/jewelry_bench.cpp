// What the jewelry table costs a frame as its scenario plays, the frames a finger is down
// spreading the glue or carrying a bead apart. Its first open in a fresh game, with nothing
// decoded in memory, is BM_ColdFirstOpen/25 of art_load_bench.cpp.
#include <benchmark/benchmark.h>

#include "scenario_replay.h"

namespace velmora {
namespace {

void BM_JewelryScenario(benchmark::State& state) { replayScenario(state, "jewelry.txt"); }
BENCHMARK(BM_JewelryScenario)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
