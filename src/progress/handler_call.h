#pragma once
#include <string>

namespace velmora {

class Behaviour;
class Engine;
class SceneObject;

// Calls the argument-free handler `handler` of a behaviour by its registered names, for pieces
// shared by many scenes that cannot name each scene's class in their bindings. It looks on `on`
// only when given, else everywhere in hierarchy order; `className` "" takes any class that has
// the handler. Behaviours of `except`'s class are never called
// (a card forwarding its press must not reach itself or a twin card). False when no behaviour had it.
bool callHandler(Engine& engine, const SceneObject* on, const std::string& className, const std::string& handler,
                 const Behaviour* except = nullptr);

}  // namespace velmora
