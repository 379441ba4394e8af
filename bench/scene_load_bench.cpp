// How long opening each scene of the build takes (file read, objects built, behaviours started).
#include <benchmark/benchmark.h>

#include "harness/game.h"
#include "harness/harness.h"

namespace velmora {
namespace {

void BM_SceneLoad(benchmark::State& state) {
    HarnessOptions o;
    o.strict = false;
    Harness h(o);
    const auto& entries = h.engine().sceneTable().entries();
    const auto& entry = entries.at(static_cast<std::size_t>(state.range(0)));
    // The game is built once, outside the loop, so only openScene is timed; later iterations
    // reopen the scene in that same game.
    for (auto _ : state) h.openScene(entry.index);
    state.SetLabel(std::to_string(entry.index) + " " + (entry.name.empty() ? entry.title : entry.name) +
                   (entry.placeholder ? " (placeholder)" : ""));
}

// Passes positions in the table, placeholders included, which is what BM_SceneLoad hands to at().
// The label marks the placeholders, so their times can be told apart.
void everyScene(benchmark::internal::Benchmark* b) {
    HarnessOptions o;
    o.strict = false;
    Harness h(o);
    for (std::size_t i = 0; i < h.engine().sceneTable().entries().size(); ++i) b->Arg(static_cast<int>(i));
}
BENCHMARK(BM_SceneLoad)->Apply(everyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
