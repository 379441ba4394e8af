// Art loading: each built scene opened once in a fresh game, the art decoded from nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "harness/game.h"
#include "harness/harness.h"
#include "platform/art_store.h"

namespace velmora {
namespace {

HarnessOptions quiet() {
    HarnessOptions o;
    o.strict = false;
    o.echoLog = false;
    return o;
}

void BM_ColdFirstOpen(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    std::string label;
    for (auto _ : state) {
        state.PauseTiming();
        ArtStore::shared().clear();
        auto h = std::make_unique<Harness>(quiet());
        if (label.empty()) label = h->engine().sceneTable().byIndex(index)->file;
        state.ResumeTiming();
        h->openScene(index);
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
    state.SetLabel(label);
}

void builtScenes(benchmark::internal::Benchmark* b) {
    Harness h(quiet());
    for (const auto& e : h.engine().sceneTable().entries())
        if (!e.placeholder) b->Arg(e.index);
}
BENCHMARK(BM_ColdFirstOpen)->Apply(builtScenes)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly();

}  // namespace
}  // namespace velmora
