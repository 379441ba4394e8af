#include "painting/pixel_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/image.h"

namespace velmora {

void PixelRect::include(const PixelRect& r) {
    if (r.empty()) return;
    if (empty()) {
        *this = r;
        return;
    }
    x0 = std::min(x0, r.x0);
    y0 = std::min(y0, r.y0);
    x1 = std::max(x1, r.x1);
    y1 = std::max(y1, r.y1);
}

PixelRect PixelRect::clippedTo(int width, int height) const {
    return {std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
}

PixelCanvas::PixelCanvas(int width, int height) { resize(width, height); }

void PixelCanvas::resize(int width, int height) {
    width_ = width;
    height_ = height;
    bytes_.assign(static_cast<std::size_t>(width) * height * 4, 0);
    changed_ = {0, 0, width, height};
}

void PixelCanvas::clear(Color c) {
    const auto byte = [&](float v) { return static_cast<std::uint8_t>(std::lround(v * c.a() * 255)); };
    const std::uint8_t p[4] = {byte(c.r()), byte(c.g()), byte(c.b()), static_cast<std::uint8_t>(std::lround(c.a() * 255))};
    for (std::size_t i = 0; i < bytes_.size(); i += 4) std::copy(p, p + 4, &bytes_[i]);
    touch({0, 0, width_, height_});
}

void PixelCanvas::copyFrom(const Image& picture) {
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* from = picture.row(y * picture.height() / height_);
        std::uint8_t* to = pixel(0, y);
        for (int x = 0; x < width_; ++x, to += 4) {
            const std::uint32_t argb = from[x * picture.width() / width_];
            const unsigned a = argb >> 24;
            const auto pre = [a](unsigned v) { return static_cast<std::uint8_t>((v * a + 127) / 255); };
            to[0] = pre((argb >> 16) & 0xFF);
            to[1] = pre((argb >> 8) & 0xFF);
            to[2] = pre(argb & 0xFF);
            to[3] = static_cast<std::uint8_t>(a);
        }
    }
    touch({0, 0, width_, height_});
}

PixelRect PixelCanvas::takeChanged() {
    const PixelRect r = changed_;
    changed_ = {};
    return r;
}

}  // namespace velmora
