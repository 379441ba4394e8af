#pragma once
#include <string>

#include "platform/behaviour.h"
#include "platform/registry.h"

namespace velmora {

// Remembers which card was pressed: the sprite name of the last pressed object that carries it.
class GetSceneObject : public Behaviour {
public:
    // Shared by every GetSceneObject of the running game (it starts empty with each engine).
    static std::string& ClickedSceneObject();

    static void describe(Description<GetSceneObject>&) {}
    void onPress(const PointerEvent&) override;
};

}  // namespace velmora
