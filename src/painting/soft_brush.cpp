/*
 * Computes a round white brush whose alpha depends only on each pixel centre's distance from the
 * middle.
 */
#include "painting/soft_brush.h"

#include <algorithm>
#include <cmath>

#include "platform/render/image.h"

namespace velmora {

std::shared_ptr<Image> makeSoftBrush(int size, std::string name) {
    auto pen = makeImage(size, size, std::move(name));
    if (!pen) return nullptr;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - size / 2.f, dy = y + 0.5f - size / 2.f;
            const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy) / (size / 2.f), 0.f, 1.f);
            // Smoothstep flattens the falloff at both ends: halfway out t is 0.5, giving 127.5,
            // stored as alpha 128.
            pen->row(y)[x] = static_cast<std::uint32_t>(std::lround(t * t * (3 - 2 * t) * 255)) << 24 | 0xFFFFFFu;
        }
    return pen;
}

}  // namespace velmora
