/*
 * Blends premultiplied pixels in integer arithmetic. A material's two floats become a pair of
 * factors, which the predicates sort into known kinds of blend and blendPixel turns into weights
 * from 0 to 255, applied alike to colour and alpha.
 */
#include "painting/blend.h"

#include <algorithm>

namespace velmora {

namespace {

// The fraction is dropped, and a number without a case of its own, 5 included, counts as SrcAlpha.
BlendFactor factorOf(float v) {
    switch (static_cast<int>(v)) {
        case 0: return BlendFactor::Zero;
        case 1: return BlendFactor::One;
        case 10: return BlendFactor::OneMinusSrcAlpha;
        default: return BlendFactor::SrcAlpha;
    }
}

bool weighsSource(BlendFactor f) { return f == BlendFactor::One || f == BlendFactor::SrcAlpha; }

// The factor as a weight 0..255 for a source of alpha `sa`.
unsigned weight(BlendFactor f, unsigned sa) {
    switch (f) {
        case BlendFactor::Zero: return 0;
        case BlendFactor::One: return 255;
        case BlendFactor::SrcAlpha: return sa;
        case BlendFactor::OneMinusSrcAlpha: return 255 - sa;
    }
    return 0;
}

// Divides by 255, rounded to nearest, without a division: 127 gives 0, 128 gives 1, 65025 gives
// 255.
unsigned div255(unsigned v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

}  // namespace

BlendMode BlendMode::of(float src, float dst) { return {factorOf(src), factorOf(dst)}; }
bool BlendMode::over() const { return weighsSource(src) && dst == BlendFactor::OneMinusSrcAlpha; }
bool BlendMode::destOut() const { return src == BlendFactor::Zero && dst == BlendFactor::OneMinusSrcAlpha; }
bool BlendMode::add() const { return weighsSource(src) && dst == BlendFactor::One; }

void blendPixel(std::uint8_t* dst, const std::uint8_t src[4], BlendMode mode) {
    const unsigned sa = src[3];
    // A premultiplied source already carries its alpha; OneMinusSrcAlpha weighs it once more.
    const unsigned sw = mode.src == BlendFactor::Zero ? 0 : mode.src == BlendFactor::OneMinusSrcAlpha ? 255 - sa : 255;
    const unsigned dw = weight(mode.dst, sa);
    // The two products can add up to 510 when both weights are 255, so the sum is capped before it
    // is narrowed to a byte.
    for (int c = 0; c < 4; ++c) dst[c] = static_cast<std::uint8_t>(std::min(255u, div255(src[c] * sw + dst[c] * dw)));
}

}  // namespace velmora
