// What the spa and nail scenes cost a frame: the three spas, nail art and foot art played by their
// scenarios (the frames a finger is down, rubbing or pushing a cuticle back, apart), and the frame in which a hidden painting layer of the face spa is shown for the first time.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "harness/harness.h"
#include "harness/scenario.h"
#include "platform/scene/object.h"
#include "scenario_replay.h"

namespace velmora {
namespace {

const char* const kSpas[] = {"face_spa.txt", "hand_spa.txt", "foot_spa.txt", "nail_art.txt", "foot_art.txt"};

// Each run plays the scenario once; the figures are over every frame of every run, and the worst
// frame is the median of the runs' worst frames (one slow frame of a busy machine is noise).
void BM_SpaScenario(benchmark::State& state) {
    const std::string name = kSpas[state.range(0)];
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
    state.counters["p99.9_us"] = FrameTimes::at(all.micros, 0.999);
    state.counters["worst_us"] = FrameTimes::at(worst, 0.5);
    state.SetLabel(name + ", slowest in " + worstWhere);
}
BENCHMARK(BM_SpaScenario)->DenseRange(0, 4)->Iterations(5)->Unit(benchmark::kMillisecond);

// The face spa's layers that start hidden and are shown as the treatment goes on.
const char* const kHiddenLayers[] = {"paint", "paintcanvas2", "temp_paint2", "paint1"};

void BM_SpaLayerFirstShow(benchmark::State& state) {
    const std::string layer = kHiddenLayers[state.range(0)];
    std::unique_ptr<Harness> h;
    for (auto _ : state) {
        state.PauseTiming();
        h.reset();  // the last run's game goes untimed
        h = std::make_unique<Harness>(quiet());
        h->setRecord("Charcter_Name", "Bella");
        h->openScene("Facespascene");
        h->wait(2);
        SceneObject* o = h->resolve(layer);
        state.ResumeTiming();
        o->setActive(true);
        h->frames(1);
    }
    state.SetLabel("face spa: the frame that shows \"" + layer + "\" for the first time");
}
BENCHMARK(BM_SpaLayerFirstShow)->DenseRange(0, 3)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
