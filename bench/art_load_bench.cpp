// Art loading: each built scene opened once in a fresh game with nothing decoded in memory, and
// the art of the busiest scene drawn from its vector source, then read from the cache.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "harness/game.h"
#include "harness/harness.h"
#include "platform/art_store.h"
#include "platform/sprite_fitting.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The scene with the most large art: the three girls on the menu's stage.
constexpr int kBusiestScene = 1;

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
        // A game opens its prefs at start-up, before any scene (the splash reads them): not part of a scene's open.
        h->engine().prefs();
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

// The busiest scene opened and its art fitted to a 1920×1080 picture: range 0 draws every vector
// picture afresh (an empty cache), range 1 reads them from the cache.
void BM_BusiestSceneArt(benchmark::State& state) {
    const bool fromCache = state.range(0) == 1;
    std::string folder = (fs::temp_directory_path() / "velmora-art-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    HarnessOptions options = quiet();
    options.artCacheDir = fs::path(folder);
    auto open = [&] {
        Harness h(options);
        h.openScene(kBusiestScene);
        fitSpritesToScreen(h.engine(), 1.f);
    };
    if (fromCache) open();
    for (auto _ : state) {
        state.PauseTiming();
        ArtStore::shared().clear();
        if (!fromCache) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        }
        state.ResumeTiming();
        open();
    }
    fs::remove_all(folder);
    state.SetLabel(fromCache ? "from the cache" : "from the vector source");
}
BENCHMARK(BM_BusiestSceneArt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly();

}  // namespace
}  // namespace velmora
