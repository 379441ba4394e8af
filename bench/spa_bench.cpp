// What the spa, nail and makeup scenes cost a frame: the three spas, nail art, foot art and the
// makeup played by their scenarios (the frames a finger is down, rubbing or pushing a cuticle back, apart), and the frame in which a hidden painting layer of the face spa is shown for the first time.
#include <benchmark/benchmark.h>

#include <memory>

#include "harness/harness.h"
#include "platform/scene/object.h"
#include "scenario_replay.h"

namespace velmora {
namespace {

const char* const kSpas[] = {"face_spa.txt", "hand_spa.txt", "foot_spa.txt", "nail_art.txt", "foot_art.txt", "makeup.txt"};

void BM_SpaScenario(benchmark::State& state) { replayScenario(state, kSpas[state.range(0)]); }
BENCHMARK(BM_SpaScenario)->DenseRange(0, 5)->Iterations(5)->Unit(benchmark::kMillisecond);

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
