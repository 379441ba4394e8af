#pragma once
#include <cstdint>

namespace velmora {

// Blend factors as the materials store them ("_BlendSrc", "_BlendDst").
enum class BlendFactor : int { Zero = 0, One = 1, SrcAlpha = 5, OneMinusSrcAlpha = 10 };
// The same as the numbers a material property holds.
constexpr float kBlendZero = 0, kBlendOne = 1, kBlendSrcAlpha = 5, kBlendOneMinusSrcAlpha = 10;

// The canvas holds premultiplied colour, so a source weighted by its own alpha (SrcAlpha) is the
// premultiplied source itself, and One means the same for a premultiplied source.
struct BlendMode {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    static BlendMode of(float src, float dst);
    bool over() const;      // source over destination
    bool destOut() const;   // the destination loses the source's coverage (erasing)
    bool add() const;       // the source adds to the destination
    friend bool operator==(BlendMode, BlendMode) = default;
};

// One premultiplied RGBA pixel (bytes R, G, B, A) blended onto another.
void blendPixel(std::uint8_t* dst, const std::uint8_t src[4], BlendMode mode);

}  // namespace velmora
