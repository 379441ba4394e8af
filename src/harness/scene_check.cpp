#include "harness/scene_check.h"

#include <ostream>
#include <set>

#include "platform/engine.h"
#include "platform/scene_loader.h"

namespace velmora {

int checkScenes(Engine& engine, std::ostream& out) {
    const auto dir = engine.options().scenesDir;
    int faults = 0;
    auto report = [&](const std::string& fault) {
        out << fault << "\n";
        ++faults;
    };
    if (engine.sceneTable().entries().empty()) report((dir / "scenes.json").string() + ": no scenes");

    std::set<std::string> files;
    std::set<int> indices;
    for (const auto& entry : engine.sceneTable().entries()) {
        if (entry.index >= 0 && !indices.insert(entry.index).second)
            report("scenes.json: build index " + std::to_string(entry.index) + " is listed twice");
        if (entry.placeholder) continue;
        if (entry.file.empty()) report("scenes.json: scene " + std::to_string(entry.index) + " has no file");
        else files.insert(entry.file);
    }
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(dir / "common", ec))
        if (f.path().extension() == ".json") files.insert("common/" + f.path().filename().string());

    for (const auto& file : files) {
        // Each file loads under a scratch object, which goes again before the next.
        SceneObject* scratch = engine.create("(check)");
        SceneLoader loader(engine, dir);
        if (auto err = loader.load(file, *scratch); !err.empty()) report(err);
        scratch->destroy();
        engine.runFrames(1);
    }
    return faults;
}

}  // namespace velmora
