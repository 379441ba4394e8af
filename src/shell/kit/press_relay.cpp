#include "shell/kit/press_relay.h"

#include "platform/core/engine.h"
#include "platform/input/pointer.h"
#include "platform/scene/components.h"

namespace velmora {

std::string PressRelay::checkSetup() const {
    auto target = button.lock();
    if (!target || !target->get<Button>()) return "PressRelay: \"button\" names no button";
    return {};
}

void PressRelay::onUiRelease(const PointerEvent& ev) {
    auto target = button.lock();
    if (!target || target->destroyed() || !target->activeInHierarchy()) return;
    // A finger that slid off before letting go presses nothing, as on the button itself.
    SceneObject* hit = engine().pointer().uiAt(ev.screen);
    if (!hit || !hit->isDescendantOf(&object())) return;
    if (auto* b = target->get<Button>(); b && b->interactable && b->enabled) b->click();
}

}  // namespace velmora
