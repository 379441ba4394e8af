#pragma once
#include "platform/scene/behaviour.h"
#include "platform/scene/registry.h"

namespace velmora {

// A tool's face and name drawn around its button take its press: a press released over this
// object or anything on it clicks `button`, as a press on the button itself would, while the
// button takes presses.
class PressRelay : public Behaviour {
public:
    ObjectRef button;
    static void describe(Description<PressRelay>& d) { d.field("button", &PressRelay::button); }
    std::string checkSetup() const override;
    void onUiRelease(const PointerEvent& ev) override;
};

}  // namespace velmora
