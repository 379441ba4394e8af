#pragma once
#include <set>
#include <string>

#include "platform/core/engine.h"
#include "shell/kit/guidance.h"
#include "shell/kit/tool_glow.h"

namespace velmora {

// The names of the tools the guidance shows lit (glowing or bouncing) in the view on screen.
inline std::set<std::string> litTools(Engine& engine) {
    std::set<std::string> lit;
    auto note = [&](SceneObject* tool) {
        if (tool && tool->activeInHierarchy() && guide::isLit(*tool)) lit.insert(tool->name);
    };
    for (NextBounce* bounce : engine.all<NextBounce>()) note(&bounce->object());
    for (ToolGlow* glow : engine.all<ToolGlow>()) note(glow->object().parent());
    return lit;
}

}  // namespace velmora
