// Memory over a long careless session: ten game minutes of the monkey over every built scene,
// the resident set read after each minute. Flat figures mean nothing piles up scene after scene.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "harness/harness.h"
#include "harness/monkey.h"

namespace velmora {
namespace {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1 << 20);
}

void BM_MonkeyTenMinutesResidentSet(benchmark::State& state) {
    for (auto _ : state) {
        HarnessOptions o;
        o.strict = false;
        Harness h(o);
        int built = 0;
        for (const auto& e : h.engine().sceneTable().entries()) built += !e.placeholder;
        int inputs = 0;
        double first = 0;
        for (int minute = 1; minute <= 10; ++minute) {
            // One game minute, shared out over the built scenes in turn.
            for (const auto& t : runMonkey(h, {60.0 / built, static_cast<std::uint32_t>(minute), {}})) inputs += t.inputs();
            const double mb = residentMegabytes();
            if (minute == 1) first = mb;
            state.counters["RSS_MB_min" + std::to_string(minute)] = mb;
            state.counters["growth_MB_min1_to_10"] = mb - first;
        }
        state.counters["inputs"] = inputs;
    }
}
BENCHMARK(BM_MonkeyTenMinutesResidentSet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velmora
