// What a player meets in the story: every frame of its scenarios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "harness/autoplay.h"
#include "harness/harness.h"
#include "harness/scenario.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

HarnessOptions quiet() {
    HarnessOptions o;
    o.strict = false;
    return o;
}

// Frame times of a whole story, scene changes aside: a frame is timed from one frame hook to the
// next, which takes in whatever the scenario did between them.
struct StoryFrames {
    std::vector<double> micros;
    double worst = 0;
    std::string worstWhere;
    int loads = 0;
};

StoryFrames playStoryTimed() {
    StoryFrames result;
    std::ostringstream out;
    for (const auto& step : storySteps(quiet(), out)) {
        Harness h(quiet());
        Engine& e = h.engine();
        auto last = std::make_shared<Clock::time_point>();
        auto entered = std::make_shared<bool>(true);
        e.onSceneEntered = [entered](int, const std::string&) { *entered = true; };
        e.addFrameHook([&result, &e, last, entered, step] {
            const auto now = Clock::now();
            // A frame that applied a scene change or started its behaviours is the scene's load.
            if (*entered) {
                *entered = false;
                ++result.loads;
            } else {
                const double us = std::chrono::duration<double, std::micro>(now - *last).count();
                result.micros.push_back(us);
                if (us > result.worst) {
                    result.worst = us;
                    result.worstWhere = step.filename().string() + " frame " + std::to_string(e.time().frame());
                }
            }
            *last = Clock::now();
        });
        ScenarioRunner(h, out).skipShots().runFile(step);
    }
    return result;
}

void BM_StoryFrames(benchmark::State& state) {
    StoryFrames frames;
    for (auto _ : state) frames = playStoryTimed();
    auto& us = frames.micros;
    std::sort(us.begin(), us.end());
    const auto at = [&](double share) { return us.empty() ? 0 : us[static_cast<std::size_t>(share * (us.size() - 1))]; };
    state.counters["frames"] = static_cast<double>(us.size());
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["p99.9_us"] = at(0.999);
    state.counters["worst_us"] = frames.worst;
    state.SetLabel("worst in " + frames.worstWhere);
}
BENCHMARK(BM_StoryFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
