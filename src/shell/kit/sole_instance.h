#pragma once
#include <string>

#include "platform/core/engine.h"

namespace velmora {

// The one behaviour of class T in the running scenes, as a controller that others call: none or
// several log (naming `what`) and give null, so the step that asked does nothing.
template <class T>
T* soleInstance(Engine& engine, const char* what) {
    auto found = engine.all<T>();
    if (found.size() == 1) return found.front();
    engine.log().warn(std::string(what) + ": " + std::to_string(found.size()) + " found; the step does nothing");
    return nullptr;
}

}  // namespace velmora
