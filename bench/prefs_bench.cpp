#include "platform/store/prefs_store.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Writes between two scene changes: the WAL grows until the next checkpoint, as it does in play.
constexpr int writesPerRun = 2000;

// A store in a fresh temp folder, removed afterwards.
class ScratchStore {
public:
    ScratchStore() : folder_(makeFolder()), store_(folder_ / "prefs.db", log_) {}
    ~ScratchStore() { fs::remove_all(folder_); }
    PrefsStore& store() { return store_; }

private:
    static fs::path makeFolder() {
        std::string pattern = (fs::temp_directory_path() / "velmora-prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the benchmark store");
        return pattern;
    }

    fs::path folder_;
    Log log_;
    PrefsStore store_;
};

// Times every write on its own: the median is the usual cost, the 99th percentile what a frame may meet.
template <class Write>
void measureWrites(benchmark::State& state, Write write) {
    ScratchStore scratch;
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) keys.push_back("setting." + std::to_string(i));
    std::vector<double> micros;
    micros.reserve(writesPerRun);
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        write(scratch.store(), keys[i % keys.size()], i);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ++i;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void setInt(benchmark::State& state) {
    measureWrites(state, [](PrefsStore& store, const std::string& key, int i) { store.setInt(key, i); });
}

void setText(benchmark::State& state) {
    const std::string name = "Ann-Marie from the seaside";
    measureWrites(state, [&](PrefsStore& store, const std::string& key, int) { store.setText(key, name); });
}

BENCHMARK(setInt)->Name("PrefsStore/setInt")->Iterations(writesPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(setText)->Name("PrefsStore/setText")->Iterations(writesPerRun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
