// What wearing an item costs in the gym: every one of its thirty sportswear items worn in turn (all
// opened in the store beforehand), each tap's frames timed, in a fresh game per run; and the gym's
// scenario played through, dressing and both exercises.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "character/gym_outfit.h"
#include "harness/harness.h"
#include "harness/scenario.h"
#include "scenario_replay.h"

namespace velmora {
namespace {

constexpr const char* kEntryKeys[] = {"GymDress", "GymShirt", "GymTop", "GymShorts", "GymShoes"};

// The worst frame of the taps that wore an item, the median of the runs' worst (one slow frame of
// a busy machine is noise), and the median frame of those taps.
void BM_GymItemWorn(benchmark::State& state) {
    std::vector<double> worst, tapFrames;
    for (auto _ : state) {
        Harness h(quiet());
        startUp(h);
        for (std::size_t c = 0; c < doll::gymWardrobe().size(); ++c)
            for (int n = 1; n <= doll::gymWardrobe()[c].count; ++n) h.setPref(kEntryKeys[c] + std::string("_") + std::to_string(n), 1);
        h.openScene(7);
        h.wait(1.6);
        FrameTimes frames;
        std::vector<double>* into = &frames.micros;
        frames.watch(h.engine(), "gym");
        double runWorst = 0;
        for (std::size_t c = 0; c < doll::gymWardrobe().size(); ++c) {
            const std::string panel = doll::gymWardrobe()[c].panel;
            h.tap("Canvas/Obj1/Categories/" + panel);
            h.wait(0.6);
            for (int n = 1; n <= doll::gymWardrobe()[c].count; ++n) {
                const std::size_t before = into->size();
                h.tap("Canvas/Obj1/" + panel + "/" + kEntryKeys[c] + "_" + std::to_string(n) + "/Item");
                for (std::size_t i = before; i < into->size(); ++i) {
                    runWorst = std::max(runWorst, (*into)[i]);
                    tapFrames.push_back((*into)[i]);
                }
                h.wait(0.3);
            }
        }
        worst.push_back(runWorst);
    }
    state.counters["items_worn"] = 30;
    state.counters["tap_median_us"] = FrameTimes::at(tapFrames, 0.5);
    state.counters["worst_us"] = FrameTimes::at(worst, 0.5);
}
BENCHMARK(BM_GymItemWorn)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_GymScenario(benchmark::State& state) {
    FrameTimes all;
    std::vector<double> worst;
    for (auto _ : state) {
        FrameTimes run;
        std::ostringstream out;
        Harness h(quiet());
        startUp(h);
        run.watch(h.engine(), "gym.txt");
        if (!ScenarioRunner(h, out).skipShots().runFile(std::string(VELMORA_SOURCE_DIR) + "/scenarios/gym.txt"))
            state.SkipWithError(("the scenario failed: " + out.str()).c_str());
        all.micros.insert(all.micros.end(), run.micros.begin(), run.micros.end());
        worst.push_back(run.worst);
        if (run.worst >= all.worst) {
            all.worst = run.worst;
            all.worstWhere = run.worstWhere;
        }
    }
    state.counters["median_us"] = FrameTimes::at(all.micros, 0.5);
    state.counters["p99.9_us"] = FrameTimes::at(all.micros, 0.999);
    state.counters["worst_us"] = FrameTimes::at(worst, 0.5);
    state.SetLabel("slowest in " + all.worstWhere);
}
BENCHMARK(BM_GymScenario)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
