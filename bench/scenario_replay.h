// For the benchmarks that replay scenarios: a quiet game to play them in, and its frame times.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "harness/scenario.h"
#include "platform/core/engine.h"
#include "platform/input/pointer.h"

namespace velmora {

// Not strict: a benchmark measures, the tests judge.
inline HarnessOptions quiet() {
    HarnessOptions o;
    o.strict = false;
    return o;
}

// A game opens its prefs at start-up (the splash reads them), before any scene. A replay's fresh
// game does the same, so that a scene's first prefs write is timed as a player meets it.
inline void startUp(Harness& h) { h.engine().prefs(); }

// A frame is timed from one frame hook to the next, which takes in whatever the scenario did
// between them; the frame that applied a scene change or started its behaviours is the scene's
// load and is counted apart. Frames played with the finger down (rubbing, dragging) are also
// kept on their own.
struct FrameTimes {
    std::vector<double> micros, heldMicros;
    double worst = 0;
    std::string worstWhere;
    int loads = 0;

    // Times every frame of `engine` from now on; `where` names them in the worst frame's label.
    void watch(Engine& engine, const std::string& where) {
        using Clock = std::chrono::steady_clock;
        auto last = std::make_shared<Clock::time_point>();
        auto entered = std::make_shared<bool>(true);
        engine.onSceneEntered = [entered](int, const std::string&) { *entered = true; };
        Engine* e = &engine;
        engine.addFrameHook([this, e, last, entered, where] {
            const auto now = Clock::now();
            if (*entered) {
                *entered = false;
                ++loads;
            } else {
                const double us = std::chrono::duration<double, std::micro>(now - *last).count();
                micros.push_back(us);
                if (e->pointer().isDown()) heldMicros.push_back(us);
                if (us > worst) {
                    worst = us;
                    worstWhere = where + " frame " + std::to_string(e->time().frame());
                }
            }
            *last = Clock::now();
        });
    }

    // The time below which `share` of the frames lie (0.5: the median).
    static double at(std::vector<double> us, double share) {
        if (us.empty()) return 0;
        std::sort(us.begin(), us.end());
        return us[static_cast<std::size_t>(share * static_cast<double>(us.size() - 1))];
    }
};

// Plays scenarios/`name` once a run and reports its frames: the median, the frames played with
// the finger down (their median, 99th percentile and slowest), and the worst frame, the median of
// the runs' worst frames (one slow frame of a busy machine is noise).
inline void replayScenario(benchmark::State& state, const std::string& name) {
    FrameTimes all;
    std::vector<double> worst;
    std::string worstWhere;
    for (auto _ : state) {
        FrameTimes run;
        std::ostringstream out;
        Harness h(quiet());
        startUp(h);
        run.watch(h.engine(), name);
        if (!ScenarioRunner(h, out).skipShots().runFile(std::string(VELMORA_SOURCE_DIR) + "/scenarios/" + name))
            state.SkipWithError(("the scenario failed: " + out.str()).c_str());
        all.micros.insert(all.micros.end(), run.micros.begin(), run.micros.end());
        all.heldMicros.insert(all.heldMicros.end(), run.heldMicros.begin(), run.heldMicros.end());
        worst.push_back(run.worst);
        if (run.worst >= all.worst) {
            all.worst = run.worst;
            worstWhere = run.worstWhere;
        }
    }
    state.counters["frames"] = static_cast<double>(all.micros.size()) / static_cast<double>(worst.size());
    state.counters["median_us"] = FrameTimes::at(all.micros, 0.5);
    state.counters["held_median_us"] = FrameTimes::at(all.heldMicros, 0.5);
    state.counters["held_p99_us"] = FrameTimes::at(all.heldMicros, 0.99);
    state.counters["held_worst_us"] = FrameTimes::at(all.heldMicros, 1);
    state.counters["p99.9_us"] = FrameTimes::at(all.micros, 0.999);
    state.counters["worst_us"] = FrameTimes::at(worst, 0.5);
    state.SetLabel(name + ", slowest in " + worstWhere);
}

}  // namespace velmora
