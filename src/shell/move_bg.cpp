#include "shell/move_bg.h"

#include <cmath>

#include "platform/engine.h"

namespace velmora {

namespace {
// Wrapping keeps the offset small, so it stays precise however long the scene runs.
float wrap01(float v) { return v - std::floor(v); }
}  // namespace

void moveBg::update() {
    if (_img.expired()) return;
    const auto dt = static_cast<float>(engine().time().deltaTime());
    uvOffset = {wrap01(uvOffset.x + _x * dt), wrap01(uvOffset.y + _y * dt)};
}

}  // namespace velmora
