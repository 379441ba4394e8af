// What a player meets in the story: every frame of its scenarios.
#include <benchmark/benchmark.h>

#include <sstream>

#include "scenario_replay.h"
#include "harness/autoplay.h"
#include "harness/harness.h"
#include "harness/scenario.h"

namespace velmora {
namespace {

// Every step gets a fresh game, but all of them add to one result. The frame hook keeps a pointer
// to that result, so it is declared outside the loop and outlives each Harness.
FrameTimes playStoryTimed() {
    FrameTimes result;
    std::ostringstream out;
    for (const auto& step : storySteps(quiet(), out)) {
        Harness h(quiet());
        startUp(h);
        result.watch(h.engine(), step.filename().string());
        ScenarioRunner(h, out).skipShots().runFile(step);
    }
    return result;
}

void BM_StoryFrames(benchmark::State& state) {
    FrameTimes frames;
    // Each pass replaces the figures of the one before, so they describe a single playthrough; the
    // registration asks for just one iteration.
    for (auto _ : state) frames = playStoryTimed();
    state.counters["frames"] = static_cast<double>(frames.micros.size());
    state.counters["median_us"] = FrameTimes::at(frames.micros, 0.5);
    state.counters["p99_us"] = FrameTimes::at(frames.micros, 0.99);
    state.counters["p99.9_us"] = FrameTimes::at(frames.micros, 0.999);
    state.counters["worst_us"] = frames.worst;
    state.SetLabel("worst in " + frames.worstWhere);
}
BENCHMARK(BM_StoryFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
