#include "painting/stamp_run.h"

#include "platform/core/engine.h"

#include <algorithm>

namespace velmora {

void blendStamp(PixelCanvas& canvas, const Stamp& stamp, float cx, float cy, BlendMode mode) {
    const StampPlace at = StampPlace::of(cx, cy, stamp.width(), stamp.height());
    const float fx = static_cast<float>(at.qx) / Stamp::kPhases, fy = static_cast<float>(at.qy) / Stamp::kPhases;
    const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    const PixelRect area = PixelRect{at.x, at.y, at.x + stamp.width() + 1, at.y + stamp.height() + 1}.clippedTo(
        canvas.width(), canvas.height());
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            const int m = x - at.x, n = y - at.y;
            const std::array<std::uint8_t, 4> s[4] = {stamp.at(m, n), stamp.at(m - 1, n), stamp.at(m, n - 1),
                                                      stamp.at(m - 1, n - 1)};
            std::uint8_t src[4];
            for (int c = 0; c < 4; ++c)
                src[c] = static_cast<std::uint8_t>(w[0] * s[0][c] + w[1] * s[1][c] + w[2] * s[2][c] + w[3] * s[3][c] + 0.5f);
            if (src[3] < stamp.cutoff() * 255) continue;
            blendPixel(canvas.pixel(x, y), src, mode);
        }
    canvas.touch(area);
}

StampRun& StampRun::of(Engine& engine) { return engine.single<StampRun>(); }

void StampRun::begin(PixelCanvas& canvas, const Stamp& stamp, BlendMode mode) {
    canvas_ = &canvas;
    stamp_ = &stamp;
    mode_ = mode;
    stamps_ = 0;
    gathering_ = stamp.uniform() && (mode.over() || mode.destOut() || mode.add());
    // The plane and the spans only grow: what a run touches it leaves as it found it, for the
    // next canvas of any size.
    const std::size_t size = static_cast<std::size_t>(canvas.width()) * canvas.height();
    if (gathering_ && plane_.size() < size) plane_.resize(size, 0);
    if (static_cast<int>(spanStart_.size()) < canvas.height()) {
        spanStart_.resize(canvas.height(), kNoSpan);
        spanEnd_.resize(canvas.height(), 0);
    }
    firstRow_ = canvas.height();
    endRow_ = 0;
}

void StampRun::add(float cx, float cy) {
    ++stamps_;
    if (!gathering_) {
        blendStamp(*canvas_, *stamp_, cx, cy, mode_);
        return;
    }
    places_.push_back(StampPlace::of(cx, cy, stamp_->width(), stamp_->height()));
}

namespace {

// A gathered value as a weight out of 256.
std::uint32_t weight(std::uint32_t coverage) { return (coverage + 128) >> 8; }

}  // namespace

void StampRun::gather(const StampPlace& at) {
    const int w = stamp_->width() + 1, h = stamp_->height() + 1;
    const int width = canvas_->width(), height = canvas_->height();
    const int n0 = std::max(0, -at.y), n1 = std::min(h, height - at.y);
    if (n0 >= n1 || at.x >= width || at.x + w <= 0) return;
    const Stamp::Footprint& f = stamp_->footprint(at.qx, at.qy);
    const CoverageRows rows{plane_.data(), width, &f, w, at.x, at.y, n0, n1};
    if (mode_.add()) addRows(rows);
    else coverRows(rows);
    // Each row's span widens to what the footprint covers on it: no more pixels to finish than
    // were laid. Empty rows run from past the end to before the start, and widen nothing.
    const int* __restrict begin = f.begin.data();
    const int* __restrict end = f.end.data();
    int* __restrict spanStart = spanStart_.data();
    int* __restrict spanEnd = spanEnd_.data();
    for (int n = n0; n < n1; ++n) {
        spanStart[at.y + n] = std::min(spanStart[at.y + n], std::max(at.x + begin[n], 0));
        spanEnd[at.y + n] = std::max(spanEnd[at.y + n], std::min(at.x + end[n], width));
    }
    firstRow_ = std::min(firstRow_, at.y + n0);
    endRow_ = std::max(endRow_, at.y + n1);
}

void StampRun::finish() {
    if (!gathering_) return;
    // Neighbouring stamps overlap almost entirely and each sits at another sub-pixel phase, so
    // taken in order every stamp reads a footprint the cache no longer holds and waits on the
    // last one's stores. Taken phase by phase, a footprint is read while it is warm and stamps
    // of one phase lie apart. Coverage gathers the same in any order.
    byPhase_.assign(Stamp::kPhases * Stamp::kPhases + 1, 0);
    for (const StampPlace& p : places_) ++byPhase_[p.qy * Stamp::kPhases + p.qx + 1];
    for (std::size_t k = 1; k < byPhase_.size(); ++k) byPhase_[k] += byPhase_[k - 1];
    sorted_.resize(places_.size());
    for (const StampPlace& p : places_) sorted_[byPhase_[p.qy * Stamp::kPhases + p.qx]++] = p;
    for (const StampPlace& p : sorted_) gather(p);
    places_.clear();
    if (firstRow_ >= endRow_) return;
    const std::array<std::uint8_t, 3>& c = stamp_->colour();
    const std::uint32_t colour[4] = {c[0], c[1], c[2], 255};
    const int width = canvas_->width();
    const bool add = mode_.add(), out = mode_.destOut();
    PixelRect touched{width, firstRow_, 0, endRow_};
    for (int y = firstRow_; y < endRow_; ++y) {
        const int x0 = spanStart_[y], x1 = spanEnd_[y];
        if (x0 >= x1) continue;
        touched.x0 = std::min(touched.x0, x0);
        touched.x1 = std::max(touched.x1, x1);
        std::uint16_t* row = plane_.data() + static_cast<std::size_t>(y) * width;
        std::uint8_t* d = canvas_->pixel(x0, y);
        if (add) {
            for (int x = x0; x < x1; ++x, d += 4) {
                const std::uint32_t v = row[x];
                row[x] = 0;
                for (int k = 0; k < 4; ++k) d[k] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, d[k] + ((colour[k] * v + 2048) >> 12)));
            }
        } else if (out) {
            for (int x = x0; x < x1; ++x, d += 4) {
                const std::uint32_t keep = 256 - weight(row[x]);
                row[x] = 0;
                for (int k = 0; k < 4; ++k) d[k] = static_cast<std::uint8_t>((d[k] * keep + 128) >> 8);
            }
        } else {
            for (int x = x0; x < x1; ++x, d += 4) {
                const std::uint32_t w = weight(row[x]);
                row[x] = 0;
                for (int k = 0; k < 4; ++k) d[k] = static_cast<std::uint8_t>((colour[k] * w + d[k] * (256 - w) + 128) >> 8);
            }
        }
        spanStart_[y] = kNoSpan;
        spanEnd_[y] = 0;
    }
    canvas_->touch(touched);
    firstRow_ = canvas_->height();
    endRow_ = 0;
}

}  // namespace velmora
