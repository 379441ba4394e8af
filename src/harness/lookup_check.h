#pragma once
#include <functional>
#include <string>

namespace velmora {

class Engine;
class SceneObject;

// Reports each object and authored tween that a behaviour of the loaded scene under `root` finds
// by name (as its class declares) and that the scene does not hold, as
// `file: object path: what is missing`.
void reportMissingLookups(Engine& engine, SceneObject& root, const std::string& file,
                          const std::function<void(const std::string&)>& report);

}  // namespace velmora
