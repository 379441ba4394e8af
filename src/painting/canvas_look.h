#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "painting/material.h"
#include "painting/pixel_canvas.h"
#include "platform/render/image.h"

namespace velmora {

// A picture's straight ARGB at canvas pixel (x, y) of a w × h canvas, nearest pixel.
inline std::uint32_t texel(const Image& picture, int x, int y, int w, int h) {
    return picture.row(y * picture.height() / h)[x * picture.width() / w];
}

inline float alphaOf(std::uint32_t argb) { return (argb >> 24) / 255.f; }

// How a painter's canvas material shows its canvas: per pixel, straight ARGB made from the
// canvas's premultiplied coverage and the material's source picture, tint, "_Alpha", "_Cutoff"
// and mask. Each pixel gets the bytes of the material's float program; a scribble layer without a
// mask (every spa layer) reads them from tables made once per setting in the process and shared by
// every layer, as a rub re-composes its rectangle every frame and a shown layer its whole canvas.
class CanvasLook {
public:
    // Brings `area` of `display` (as large as the canvas) up to date with `canvas`. With `coverage`,
    // every canvas pixel in `area` has that alpha (a layer's start): it need not be read.
    void compose(const Material& mat, const PixelCanvas& canvas, Image& display, const PixelRect& area,
                 std::optional<std::uint8_t> coverage = std::nullopt);

private:
    struct Setting {
        float r = -1, g = -1, b = -1, alpha = -1, cutoff = -1;
        friend auto operator<=>(const Setting&, const Setting&) = default;
    };
    struct Tables {
        std::vector<std::uint8_t> alpha;                 // [source alpha × 256 + coverage]
        std::array<std::array<std::uint8_t, 256>, 3> tinted{};  // [channel][source byte]
    };
    static std::shared_ptr<const Tables> tablesFor(const Setting& s);
    // `uniform`: the one coverage byte of the area, or null to read the canvas.
    void composeScribble(const Image* source, const PixelCanvas& canvas, Image& display, const PixelRect& area,
                         const std::uint8_t* uniform);

    Setting setting_;
    std::shared_ptr<const Tables> tables_;
    std::vector<int> columns_;                        // source column per canvas column
};

}  // namespace velmora
