// A 1920x1080 picture of each built scene, as --shots takes it: drawn, then written as PNG.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "harness/harness.h"
#include "platform/render/renderer.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The scene listing and both benchmarks build their harness from these options, so they run under
// the same settings.
HarnessOptions quiet() {
    HarnessOptions o;
    o.strict = false;
    return o;
}

// Builds the scene and lets its intro play out, as the pictures of a run do.
void settle(Harness& h, int index) {
    h.openScene(index);
    h.wait(3.3);
}

// Apply calls this while the benchmarks are being registered, before main, so each registration
// builds a whole game just to read the scene table. Placeholder entries get no run.
void builtScenes(benchmark::internal::Benchmark* b) {
    Harness h(quiet());
    for (const auto& entry : h.engine().sceneTable().entries())
        if (!entry.placeholder) b->Arg(entry.index);
}

std::string label(Harness& h, int index) {
    // The scene's index is used here as a position in the table, so entries must stand in index
    // order; at() throws if it is past the end.
    const auto& entry = h.engine().sceneTable().entries().at(static_cast<std::size_t>(index));
    return std::to_string(index) + " " + (entry.name.empty() ? entry.title : entry.name);
}

void BM_PictureDrawn(benchmark::State& state) {
    Harness h(quiet());
    settle(h, static_cast<int>(state.range(0)));
    int w = 0, ht = 0;
    for (auto _ : state) benchmark::DoNotOptimize(h.engine().renderer().capture(w, ht));
    state.SetLabel(label(h, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PictureDrawn)->Apply(builtScenes)->Unit(benchmark::kMillisecond);

void BM_PictureDrawnAndWritten(benchmark::State& state) {
    Harness h(quiet());
    settle(h, static_cast<int>(state.range(0)));
    // The process id keeps two runs at once from writing over each other's picture; iterations
    // within a run reuse the one file.
    const fs::path file = fs::temp_directory_path() / ("velmora-picture-bench-" + std::to_string(getpid()) + ".png");
    for (auto _ : state) {
        h.engine().renderer().saveShot(file);
        // Kept inside the timed loop so that finishing the picture counts towards its cost.
        h.engine().renderer().finishPictures();
    }
    // Read before the file is removed; file_size throws if no picture was written.
    state.counters["KiB"] = static_cast<double>(fs::file_size(file)) / 1024;
    fs::remove(file);
    state.SetLabel(label(h, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PictureDrawnAndWritten)->Apply(builtScenes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
