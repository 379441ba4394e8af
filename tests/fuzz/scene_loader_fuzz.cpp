// The scene loader on any text, as a scene file beside a copy of the shipped scenes (so its
// includes of the shared pieces resolve): a fault or a scene, never a crash or a report.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "harness/game.h"
#include "platform/scene/scene_loader.h"
#include "platform/store/run_folder.h"

namespace {

namespace fs = std::filesystem;

// A run that ends in a report or is stopped leaves its folder; the next one clears such folders away.
fs::path freshRoot() {
    velmora::removeStaleRunFolders("fuzz-scenes");
    return velmora::makeRunFolder("fuzz-scenes");
}

struct Fixture {
    fs::path root = freshRoot();
    std::unique_ptr<velmora::Engine> engine;

    Fixture() {
        fs::copy(fs::path(VELMORA_SOURCE_DIR) / "scenes", root / "scenes", fs::copy_options::recursive);
        velmora::EngineOptions o;
        o.echoLog = false;
        o.scenesDir = root / "scenes";
        o.dataDir = root / "data";
        // A cache of its own, empty at the start: a run draws the same art the same way whatever an
        // earlier run kept, so a fixed seed gives the same inputs every time.
        o.artCacheDir = root / "art";
        engine = velmora::makeGameEngine(o);
    }
    ~Fixture() {
        engine.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture f;
    std::ofstream(f.root / "scenes" / "fuzz.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // As the checker does: under a scratch object that goes again with the frame.
    velmora::SceneObject* scratch = f.engine->create("(fuzz)");
    velmora::SceneLoader(*f.engine, f.root / "scenes").load("fuzz.json", *scratch);
    scratch->destroy();
    f.engine->runFrames(1);
    return 0;
}
