#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace velmora {

class Engine;
class SceneObject;
struct Camera;

// Builds scene objects from a scene file or a shared piece. The first fault stops the load
// and is reported as "file: object path: what is wrong".
class SceneLoader {
public:
    SceneLoader(Engine& engine, std::filesystem::path scenesDir);
    // Loads `file` (relative to the scenes folder) under `parent`. Returns "" or the fault.
    std::string load(const std::string& file, SceneObject& parent);
    // Only reads and checks the file's JSON (for the checker); "" or the fault.
    std::string parse(const std::string& file, nlohmann::json& out) const;

private:
    bool insideScenesFolder(const std::string& file) const;
    void rollBack(SceneObject& parent, std::size_t keptChildren, const Camera& camera);

    Engine& engine_;
    std::filesystem::path dir_;
};

}  // namespace velmora
