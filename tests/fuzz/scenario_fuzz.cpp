// Scenario scripts of any text, run line by line in a fresh strict game: a failed line or a
// run, never a crash or a report. Pictures are left out: a script may write them anywhere.
#include <cstdint>
#include <sstream>
#include <string>

#include "harness/scenario.h"

namespace {
// Enough lines for a scene, a few presses and waits; longer inputs only repeat that.
constexpr int kMaxLines = 16;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    velmora::Harness harness;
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
