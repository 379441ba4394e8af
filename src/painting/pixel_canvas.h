#pragma once
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace velmora {

struct Image;

// Rounds a float from 0 to 2^23 as std::lround does, without its library call: in double,
// v + 0.5 is exact, so truncating it rounds halves up like lround.
// (Through a signed int, which vector registers convert to.)
inline std::uint32_t roundHalfUp(float v) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<double>(v) + 0.5)); }

// A rectangle of canvas pixels, x0..x1 and y0..y1 exclusive; empty when x1 <= x0 or y1 <= y0.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void include(const PixelRect& r);
    PixelRect clippedTo(int width, int height) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Bytes that start as zeros from calloc rather than being set one by one: a new canvas's pages come
// zeroed from the system and are only touched where it is painted or read.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }
    // A value-initialised element is calloc's zero already.
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept { return true; }
};

// A painter's canvas: premultiplied RGBA bytes, rows top to bottom, with the rectangle that has
// changed since it was last taken (what the screen's copy needs again).
class PixelCanvas {
public:
    // Clear (all bytes zero) to begin with.
    PixelCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t* pixel(int x, int y) { return &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const { return &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4]; }
    float alphaAt(int x, int y) const { return pixel(x, y)[3] / 255.f; }

    void clear(Color straight) { clearRows(straight, 0, height_); }
    // Rows y0..y1 (exclusive) only.
    void clearRows(Color straight, int y0, int y1);
    // The picture scaled to the canvas (nearest pixel), premultiplied.
    void copyFrom(const Image& picture);
    void resize(int width, int height);

    void touch(const PixelRect& r) { changed_.include(r.clippedTo(width_, height_)); }
    PixelRect takeChanged();

private:
    int width_, height_;
    std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>> bytes_;
    PixelRect changed_;
};

}  // namespace velmora
