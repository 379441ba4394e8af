#pragma once
#include <string>

namespace velmora {

class SceneObject;
class Engine;

// Anything attached to a scene object: renderers, colliders, sounds and the game's behaviours.
class Component {
public:
    virtual ~Component() = default;
    SceneObject& object() const { return *owner_; }
    Engine& engine() const;
    bool enabled = true;

private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
};

}  // namespace velmora
