#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/scene/scene_loader.h"
#include "scratch_folder.h"

namespace velmora {

// A fresh headless, strict, quiet engine per test over a temporary scenes folder. Scene files
// go into the folder before the engine is made (it reads scenes.json when it starts). Any
// warning or error the test did not clear fails it.
class EngineTest : public testing::Test {
protected:
    void write(const std::string& relativePath, const std::string& text) {
        auto file = scratch_.path() / "scenes" / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    Engine& engine() {
        if (!engine_) {
            EngineOptions o;
            o.headless = true;
            o.strict = true;
            o.echoLog = false;
            o.dataDir = scratch_.path() / "data";
            o.scenesDir = scratch_.path() / "scenes";
            engine_ = std::make_unique<Engine>(o);
        }
        return *engine_;
    }

    // A fresh engine with one scene piece loaded into its scene: the loader's fault or "". A
    // table of cases calls it once per case; the previous engine's failures count first.
    std::string loadPiece(const std::string& pieceJson) {
        dropEngine();
        write("piece.json", pieceJson);
        prepare(engine());
        return SceneLoader(engine(), scratch_.path() / "scenes").load("piece.json", *engine().sceneRoot());
    }
    // Registers what a test's pieces need, before they load.
    virtual void prepare(Engine&) {}

    // The failures logged so far, then forgotten (for tests that expect one).
    std::vector<std::string> takeFailures() {
        auto out = engine().log().failures();
        engine().log().clearFailures();
        return out;
    }

    void dropEngine() {
        if (!engine_) return;
        for (auto& failure : engine_->log().failures()) ADD_FAILURE() << failure;
        engine_.reset();
    }
    void TearDown() override { dropEngine(); }

    ScratchFolder scratch_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace velmora
