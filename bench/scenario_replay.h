// For the benchmarks that replay scenarios: a quiet game to play them in, and its frame times.
#pragma once
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "harness/harness.h"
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

}  // namespace velmora
