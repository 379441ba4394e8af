#pragma once
#include <string>

#include "platform/behaviour.h"
#include "platform/registry.h"

namespace velmora {

// A card that remembers it was pressed: the sprite name of its UI image goes to `clickedCardName`.
class GetName : public Behaviour {
public:
    // Shared by every GetName of the running game (it starts empty with each engine).
    static std::string& clickedCardName();

    static void describe(Description<GetName>&) {}
    void onUiPress(const PointerEvent&) override;
};

}  // namespace velmora
