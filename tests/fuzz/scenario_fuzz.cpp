// Scenario scripts of any text, run line by line in a fresh strict game: a failed line or a
// run, never a crash or a report. Pictures are left out: a script may write them anywhere.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "harness/scenario.h"

namespace {
struct ScratchArt {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("velmora-fuzz-art-" + std::to_string(getpid()));
    ~ScratchArt() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
// Enough lines for a scene, a few presses and waits; longer inputs only repeat that.
constexpr int kMaxLines = 16;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    // An art cache of this process's own, empty at the start: a run draws the same art the same way
    // whatever an earlier run kept, so a fixed seed gives the same inputs every time.
    static const ScratchArt art;
    velmora::HarnessOptions options;
    options.artCacheDir = art.path;
    velmora::Harness harness(options);
    std::ostringstream out;
    velmora::ScenarioRunner runner(harness, out);
    std::string line;
    for (int n = 1; n <= kMaxLines && std::getline(text, line); ++n) {
        const auto words = velmora::ScenarioRunner::words(line);
        if (!words.empty() && words[0].text == "shot") continue;
        if (!runner.runLine(line, "fuzz:" + std::to_string(n))) break;
    }
    return 0;
}
