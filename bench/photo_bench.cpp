// The photo shoot's camera at 1920x1080: the world drawn, made opaque, written as testing.png and
// turned into the frame's sprite, in the one frame that takes it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "activities/photo/screenshot_handler.h"
#include "harness/harness.h"

namespace velmora {
namespace {

void BM_PhotoCapturedAndWritten(benchmark::State& state) {
    HarnessOptions o;
    o.strict = false;
    Harness h(o);
    h.openScene(16);
    h.wait(2);
    for (auto _ : state) {
        ScreenshotHandler::TakeScreenshot_Static(1920, 1080);
        h.frames(1);
    }
    state.counters["KiB"] = static_cast<double>(std::filesystem::file_size(h.engine().options().dataDir / "testing.png")) / 1024;
}
BENCHMARK(BM_PhotoCapturedAndWritten)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
