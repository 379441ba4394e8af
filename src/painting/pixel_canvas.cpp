#include "painting/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/image.h"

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
    bytes_ = decltype(bytes_)(static_cast<std::size_t>(width) * height * 4);
    changed_ = {0, 0, width, height};
}

void PixelCanvas::clearRows(Color c, int y0, int y1) {
    const auto byte = [&](float v) { return static_cast<std::uint8_t>(std::lround(v * c.a() * 255)); };
    const std::uint8_t p[4] = {byte(c.r()), byte(c.g()), byte(c.b()), static_cast<std::uint8_t>(std::lround(c.a() * 255))};
    y0 = std::max(y0, 0);
    y1 = std::min(y1, height_);
    if (bytes_.empty() || y1 <= y0) return;
    std::uint8_t* first = pixel(0, y0);
    const std::size_t size = static_cast<std::size_t>(y1 - y0) * width_ * 4;
    // One pixel, then the filled part copied onto what follows it, doubling each time.
    std::copy(p, p + 4, first);
    for (std::size_t filled = 4; filled < size; filled *= 2) std::memcpy(first + filled, first, std::min(filled, size - filled));
    touch({0, y0, width_, y1});
}

namespace {

// A straight ARGB pixel as premultiplied RGBA bytes, in the order they lie in memory.
std::uint32_t premultiplied(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    // (v × a + 127) / 255, done with shifts: exact for every pair of bytes.
    const auto pre = [a](std::uint32_t v) {
        const std::uint32_t x = v * a + 127;
        return (x + 1 + (x >> 8)) >> 8;
    };
    return pre((argb >> 16) & 0xFF) | pre((argb >> 8) & 0xFF) << 8 | pre(argb & 0xFF) << 16 | a << 24;
}

// A row of the same width, as a plain loop that runs in vector registers, built for AVX2 too and
// picked at run time.
__attribute__((target_clones("avx2", "default"))) void premultiplyRow(const std::uint32_t* __restrict from, std::uint8_t* __restrict to, int width) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t v = premultiplied(from[x]);
        for (int k = 0; k < 4; ++k) to[x * 4 + k] = static_cast<std::uint8_t>(v >> (8 * k));
    }
}

}  // namespace

void PixelCanvas::copyFrom(const Image& picture) {
    const bool sameWidth = picture.width() == width_;
    std::vector<std::uint32_t> row(sameWidth ? 0 : static_cast<std::size_t>(width_));
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* from = picture.row(y * picture.height() / height_);
        if (!sameWidth) {
            for (int x = 0; x < width_; ++x) row[static_cast<std::size_t>(x)] = from[x * picture.width() / width_];
            from = row.data();
        }
        premultiplyRow(from, pixel(0, y), width_);
    }
    touch({0, 0, width_, height_});
}

PixelRect PixelCanvas::takeChanged() {
    const PixelRect r = changed_;
    changed_ = {};
    return r;
}

}  // namespace velmora
