// Art loading: each built scene opened once in a fresh game with nothing decoded in memory, and
// the art of the busiest scene drawn from its vector source, then read from the cache.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "harness/game.h"
#include "harness/harness.h"
#include "platform/art/art_store.h"
#include "platform/render/sprite_fitting.h"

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
        ArtStore::shared()->clear();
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

// The busiest scene opened and its art fitted to a 1920×1080 picture, in a game made beforehand
// (making a game, its fonts and prefs, is no part of a scene's load): range 0 draws every vector
// picture afresh (an empty cache); range 1 reads them from the cache as any run after the first
// does, mapping the kept files its record lists as found whole; range 2 from the cache with no
// such record, reading every file through to check it (the run right after the cache is filled).
void BM_BusiestSceneArt(benchmark::State& state) {
    const int from = static_cast<int>(state.range(0));
    std::string folder = (fs::temp_directory_path() / "velmora-art-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    HarnessOptions options = quiet();
    options.artCacheDir = fs::path(folder);
    const auto open = [](Harness& h) {
        h.openScene(kBusiestScene);
        fitSpritesToScreen(h.engine(), 1.f);
    };
    // Filled, then read once (checked and recorded), as by the runs before.
    for (int run = 0; from > 0 && run < 2; ++run) {
        ArtStore::shared()->clear();
        Harness h(options);
        open(h);
    }
    for (auto _ : state) {
        state.PauseTiming();
        ArtStore::shared()->clear();
        if (from == 0) {
            fs::remove_all(folder);
            fs::create_directories(folder);
        } else if (from == 2) {
            fs::remove(fs::path(folder) / "checked-pictures");
        }
        auto h = std::make_unique<Harness>(options);
        state.ResumeTiming();
        open(*h);
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
    fs::remove_all(folder);
    state.SetLabel(from == 0 ? "from the vector source" : from == 1 ? "from the cache" : "from the cache, every file checked");
}
BENCHMARK(BM_BusiestSceneArt)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly();

}  // namespace
}  // namespace velmora
