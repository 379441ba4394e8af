#include "harness/autoplay.h"

#include <fstream>
#include <memory>
#include <ostream>

#include "harness/game.h"
#include "harness/scenario.h"
#include "platform/renderer.h"

namespace velmora {

namespace {
// Frames after entering a scene before it is pictured: long enough for intro tweens to land.
constexpr std::uint64_t kSettleFrames = 24;

std::string safeName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}
}  // namespace

void pictureEachScene(Engine& engine, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    struct Pending {
        std::uint64_t atFrame = 0;
        std::string file;
        int count = 0;
    };
    auto pending = std::make_shared<Pending>();
    Engine* e = &engine;
    auto shoot = [e, pending, folder] {
        if (pending->file.empty()) return;
        e->renderer().saveShot(folder / pending->file);
        pending->file.clear();
    };
    engine.onSceneEntered = [e, pending, shoot](int index, const std::string& name) {
        shoot();  // a scene left before it settled is still pictured
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d_%d_", ++pending->count, index);
        pending->file = prefix + safeName(name) + ".png";
        pending->atFrame = e->frameCount() + kSettleFrames;
    };
    engine.addFrameHook([e, pending, shoot] {
        if (!pending->file.empty() && e->frameCount() >= pending->atFrame && !e->sceneChangePending()) shoot();
    });
}

int autoplay(Harness& harness, const std::optional<std::filesystem::path>& shots, std::ostream& out) {
    if (shots) pictureEachScene(harness.engine(), *shots);
    const auto dir = sourceDir() / "scenarios";
    std::ifstream list(dir / "autoplay.list");
    if (!list) {
        out << (dir / "autoplay.list").string() << ": cannot read the list of story scenarios\n";
        return 1;
    }
    ScenarioRunner runner(harness, out);
    std::string name;
    while (std::getline(list, name)) {
        if (name.empty() || name[0] == '#') continue;
        out << "autoplay: " << name << "\n";
        if (!runner.runFile(dir / name)) return 1;
    }
    return 0;
}

}  // namespace velmora
