#pragma once
#include <string>

namespace velmora {

class Engine;
class SceneObject;

// Plays the sound of the object named `name` (near `from` first). A missing object is logged by
// the lookup; an object without a sound does nothing.
void playSoundObject(Engine& engine, const SceneObject* from, const std::string& name);

}  // namespace velmora
