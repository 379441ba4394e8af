/*
 * Finds a behaviour by its registered names and runs one of its handlers through the registry.
 * callHandler gathers the candidates and tryCall tests them in turn; the first that accepts ends
 * the search, so at most one handler runs per call.
 */
#include "progress/handler_call.h"

#include <vector>

#include "platform/core/engine.h"

namespace velmora {

namespace {

bool tryCall(Engine& engine, Behaviour& b, const std::string& className, const std::string& handler) {
    if (!className.empty() && b.className() != className) return false;
    const BehaviourClass* info = engine.registry().find(b.className());
    if (!info) return false;
    auto it = info->handlers.find(handler);
    // A handler that takes an argument counts as not found, since there is none to pass.
    if (it == info->handlers.end() || it->second.arg != ArgKind::None) return false;
    it->second.call(b, {});
    return true;
}

}  // namespace

bool callHandler(Engine& engine, const SceneObject* on, const std::string& className, const std::string& handler,
                 const Behaviour* except) {
    std::vector<Behaviour*> candidates;
    if (on) {
        for (auto& c : on->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) candidates.push_back(b);
    } else {
        candidates = engine.all<Behaviour>();
    }
    // Returning right after a successful call also means the collected pointers are not used again
    // once a handler may have changed the scene.
    for (Behaviour* b : candidates)
        if ((!except || b->className() != except->className()) && tryCall(engine, *b, className, handler)) return true;
    return false;
}

}  // namespace velmora
