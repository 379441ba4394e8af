/*
 * Measures each drag from its press point and clicks the button once the distance reaches
 * kPullUnits.
 */
#include "activities/health/tape_pull.h"

#include <cmath>

#include "platform/scene/components.h"

namespace velmora {

void TapePull::onUiPress(const PointerEvent& ev) {
    from_ = ev.world;
    pulled_ = false;
}

void TapePull::onUiDrag(const PointerEvent& ev) {
    const Vec2 d = ev.world - from_;
    if (pulled_ || std::hypot(d.x, d.y) < kPullUnits) return;
    // Spent even if the button is locked, so unlocking it mid-drag causes no late click.
    pulled_ = true;
    if (auto* button = object().get<Button>(); button && button->interactable) button->click();
}

}  // namespace velmora
