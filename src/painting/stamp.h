#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace velmora {

struct Image;

// A brush stamp made once per pen, size and tint: the pen's picture resampled to the stamp size,
// tinted and premultiplied. A stamp lands at fractional canvas positions; for each sixteenth of a
// pixel it keeps a bilinear-shifted plane of its footprint's alpha (in 1/65535 steps,
// (w + 1) × (h + 1) values), made the first time that phase is used.
class Stamp {
public:
    static constexpr int kPhases = 16;

    // `tint` multiplies the pen's colour, `alpha` its alpha; footprint alphas below `cutoff` are dropped.
    Stamp(const Image& pen, int width, int height, Color tint, float alpha, float cutoff);

    int width() const { return width_; }
    int height() const { return height_; }
    // Premultiplied RGBA at stamp pixel (x, y); transparent outside.
    std::array<std::uint8_t, 4> at(int x, int y) const;
    float cutoff() const { return cutoff_; }
    // Every visible pixel has the same colour: strokes can then gather a whole segment's stamps
    // before touching the canvas. The colour is straight RGB.
    bool uniform() const { return uniform_; }
    const std::array<std::uint8_t, 3>& colour() const { return colour_; }

    // The footprint's alpha at phase (qx, qy) in sixteenths: row-major, (width + 1) per row, and
    // per row the part that is not transparent (a round brush leaves its corners empty).
    struct Footprint {
        std::vector<std::uint16_t> alpha;
        // Per row, where its alphas are not 0. An empty row runs from far past its end to far
        // before its start, so that clipping it and widening a span by it change nothing.
        std::vector<int> begin, end;
    };
    static constexpr int kEmptyBegin = 1 << 28, kEmptyEnd = -(1 << 28);
    const Footprint& footprint(int qx, int qy) const;
    bool sameAs(const Image& pen, int width, int height, Color tint, float alpha, float cutoff) const;

private:
    int width_, height_;
    const Image* pen_;
    Color tint_;
    float alpha_, cutoff_;
    std::vector<std::uint8_t> premultiplied_;
    std::vector<float> padded_;  // the stamp's alphas with a transparent border of one pixel
    bool uniform_ = true;
    std::array<std::uint8_t, 3> colour_{};
    mutable std::vector<Footprint> phases_;
};

// Where a stamp of size w × h centred on (cx, cy) lands: its footprint's top-left canvas pixel
// and the phase of the fractional rest, in sixteenths.
struct StampPlace {
    int x, y, qx, qy;
    static StampPlace of(float cx, float cy, int w, int h);
};

}  // namespace velmora
