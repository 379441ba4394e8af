#include "harness/autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>

#include "harness/data_root.h"
#include "harness/scenario.h"
#include "platform/render/renderer.h"

namespace velmora {

namespace {
// Game time after entering a scene before it is pictured: long enough for the intros to land
// (the main menu's takes 3.2 s). A scene that is left sooner is pictured as it goes.
constexpr double kSettleSeconds = 3.3;

std::string safeName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}
}  // namespace

void pictureEachScene(Engine& engine, const std::filesystem::path& folder, std::shared_ptr<int> count) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    struct Pending {
        std::int64_t atUs = 0;
        std::string name;  // of the scene to picture; empty once pictured
    };
    auto pending = std::make_shared<Pending>();
    Engine* e = &engine;
    engine.onSceneEntered = [e, pending](int index, const std::string& name) {
        pending->name = std::to_string(index) + "_" + safeName(name);
        pending->atUs = e->time().nowUs() + Time::toUs(kSettleSeconds);
    };
    // Frame hooks run before a scene change applies, so the scene being left is still there.
    engine.addFrameHook([e, pending, folder, count] {
        if (pending->name.empty()) return;
        if (e->time().nowUs() < pending->atUs && !e->sceneChangePending()) return;
        char number[16];
        std::snprintf(number, sizeof number, "%02d_", ++*count);
        e->renderer().saveShot(folder / (number + pending->name + ".png"));
        pending->name.clear();
    });
}

namespace {
// Each step starts from the store its scenario sets up, so under a given data folder each has a
// folder of its own ("03_kitchen"), begun afresh; without one each gets a temporary folder.
HarnessOptions stepOptions(HarnessOptions options, int step, const std::string& scenario) {
    if (options.dataDir.empty()) return options;
    char number[16];
    std::snprintf(number, sizeof number, "%02d_", step);
    options.dataDir /= number + std::filesystem::path(scenario).stem().string();
    std::error_code ec;
    std::filesystem::remove_all(options.dataDir, ec);
    std::filesystem::create_directories(options.dataDir, ec);
    return options;
}
}  // namespace

std::vector<std::filesystem::path> storySteps(const HarnessOptions& options, std::ostream& out) {
    const auto dir = (options.dataRoot.empty() ? defaultDataRoot() : options.dataRoot) / "scenarios";
    std::ifstream list(dir / "autoplay.list");
    if (!list) out << (dir / "autoplay.list").string() << ": cannot read the list of story scenarios\n";
    std::vector<std::filesystem::path> steps;
    std::string name;
    while (std::getline(list, name))
        if (!name.empty() && name[0] != '#') steps.push_back(dir / name);
    return steps;
}

int autoplay(const HarnessOptions& options, const std::optional<std::filesystem::path>& shots, std::ostream& out) {
    const auto steps = storySteps(options, out);
    if (steps.empty()) return 1;
    auto pictures = std::make_shared<int>(0);
    const auto start = std::chrono::steady_clock::now();
    std::int64_t gameUs = 0;
    int number = 0;
    for (const auto& step : steps) {
        out << "autoplay: " << step.filename().string() << "\n";
        Harness harness(stepOptions(options, ++number, step.filename().string()));
        if (shots) pictureEachScene(harness.engine(), *shots, pictures);
        if (!ScenarioRunner(harness, out).skipShots().runFile(step)) return 1;
        if (shots && !harness.engine().renderer().finishPictures()) {
            out << "autoplay: a picture of " << step.filename().string() << " could not be written\n";
            return 1;
        }
        gameUs += harness.engine().time().nowUs();
    }
    // Measured after the last game is gone, so its pictures are on disk.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double game = static_cast<double>(gameUs) / 1e6;
    char summary[128];
    std::snprintf(summary, sizeof summary, "autoplay: %.1f s of game time in %.2f s, %.0f× real time\n", game,
                  seconds, game / std::max(seconds, 1e-6));
    out << summary;
    return 0;
}

}  // namespace velmora
