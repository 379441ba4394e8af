#pragma once
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// Shows what the player typed into the text field on this object in the UI text of its child 0,
// with a caret while the field has focus, and a faded hint while it is empty.
class InputEcho : public Behaviour {
public:
    std::string placeholder;

    static void describe(Description<InputEcho>& d) { d.field("placeholder", &InputEcho::placeholder); }
    std::string checkSetup() const override;
    void update() override;
};

}  // namespace velmora
