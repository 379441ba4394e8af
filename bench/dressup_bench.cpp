// The main dress-up's steps, past its intro: wearing an item (two dresses in turn, so each wear is
// a change), the mode button's switch with the frame it starts in, and one lipstick stroke across
// her lips. Its first open in a fresh game is BM_ColdFirstOpen/15 of the art load benchmark.
#include <benchmark/benchmark.h>

#include "activities/dressup/main_dressup.h"
#include "harness/harness.h"

namespace velmora {
namespace {

struct Room {
    Harness h;
    Main_Dressup* scene;
    Room() : h(quiet()) {
        h.openScene(15);
        h.wait(4);
        scene = h.engine().all<Main_Dressup>().front();
    }
    static HarnessOptions quiet() {
        HarnessOptions o;
        o.strict = false;
        o.echoLog = false;
        return o;
    }
};

void BM_DressupWearItem(benchmark::State& state) {
    Room room;
    SceneObject* dress = room.h.resolve("Character/CasualD");
    bool other = false;
    for (auto _ : state) {
        room.scene->wear(dress, other ? "dress (5)" : "dress (6)");
        other = !other;
    }
}
BENCHMARK(BM_DressupWearItem)->Unit(benchmark::kMicrosecond);

void BM_DressupModeSwitch(benchmark::State& state) {
    Room room;
    for (auto _ : state) {
        room.scene->Bpanel_working();
        room.h.frames(1);
    }
}
BENCHMARK(BM_DressupModeSwitch)->Unit(benchmark::kMicrosecond);

void BM_DressupLipstickStroke(benchmark::State& state) {
    Room room;
    room.scene->Bpanel_working();
    room.h.wait(1);
    const Vec2 lips = room.h.screenPositionOf("Character/Lips_paint");
    for (auto _ : state) {
        for (int i = -5; i <= 5; ++i) room.scene->paintAt({lips.x + i * 6.f, lips.y});
        room.scene->endPaint();
    }
}
BENCHMARK(BM_DressupLipstickStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
