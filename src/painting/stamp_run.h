#pragma once
#include <cstdint>
#include <vector>

#include "painting/blend.h"
#include "painting/coverage_rows.h"
#include "painting/pixel_canvas.h"
#include "painting/stamp.h"

namespace velmora {

class Engine;

// Blends one stamp at a fractional centre (canvas pixels) onto the canvas, pixel by pixel,
// with any blend: taps, merges and stamps of many colours.
void blendStamp(PixelCanvas& canvas, const Stamp& stamp, float cx, float cy, BlendMode mode);

// The stamps of one segment of a stroke. A single-coloured stamp laid over, taken out or added
// many times leaves a result that depends only on the union of the stamps' coverage
// (1 − the product of their transparencies) or the sum of their alphas, so the run gathers that
// per pixel in 16 bits and touches the canvas once at `finish`; anything else is blended stamp
// by stamp. The result equals stamping one after the other, without its rounding at each stamp.
class StampRun {
public:
    // One run serves a game's painters in turn (a run goes from `begin` to `finish` within one
    // segment), so its plane is made once, not at each layer's first stroke.
    static StampRun& of(Engine& engine);

    void begin(PixelCanvas& canvas, const Stamp& stamp, BlendMode mode);
    void add(float cx, float cy);
    void finish();
    int stamps() const { return stamps_; }  // laid since `begin`

private:
    void gather(const StampPlace& at);

    PixelCanvas* canvas_ = nullptr;
    const Stamp* stamp_ = nullptr;
    BlendMode mode_;
    bool gathering_ = false;
    // Per canvas pixel, 0 between runs: the coverage gathered (1/65535 steps), or the alpha added
    // (1/4096 steps up to 16, so a dim colour's channels go on growing after the alpha is full).
    std::vector<std::uint16_t> plane_;
    std::vector<StampPlace> places_;  // the segment's stamps, gathered at `finish`
    std::vector<StampPlace> sorted_;  // the same, phase by phase
    std::vector<int> byPhase_;
    static constexpr int kNoSpan = 1 << 30;
    std::vector<int> spanStart_, spanEnd_;  // per canvas row, [start, end) touched; empty between runs
    int firstRow_ = 0, endRow_ = 0;
    int stamps_ = 0;
};

}  // namespace velmora
