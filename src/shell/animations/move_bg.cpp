#include "shell/animations/move_bg.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/scene/components.h"

namespace velmora {

namespace {
// Wrapping keeps the offset small, so it stays precise however long the scene runs.
float wrap01(float v) { return v - std::floor(v); }
}  // namespace

void moveBg::update() {
    auto target = _img.lock();
    UIImage* image = target ? target->get<UIImage>() : nullptr;
    if (!image) return;
    const auto dt = static_cast<float>(engine().time().deltaTime());
    image->uvOffset = {wrap01(image->uvOffset.x + _x * dt), wrap01(image->uvOffset.y + _y * dt)};
}

}  // namespace velmora
