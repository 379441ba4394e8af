#include "painting/stamp.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "painting/pixel_canvas.h"
#include "platform/render/image.h"

namespace velmora {

namespace {

// The pen's straight RGBA at stamp pixel (x, y), sampled bilinearly when the stamp is scaled.
std::array<float, 4> sample(const Image& pen, int x, int y, int width, int height) {
    const float u = (x + 0.5f) * pen.width() / width - 0.5f;
    const float v = (y + 0.5f) * pen.height() / height - 0.5f;
    const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
    const float fu = u - u0, fv = v - v0;
    std::array<float, 4> out{};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const int px = std::clamp(u0 + dx, 0, pen.width() - 1), py = std::clamp(v0 + dy, 0, pen.height() - 1);
            const float w = (dx ? fu : 1 - fu) * (dy ? fv : 1 - fv);
            const std::uint32_t argb = pen.row(py)[px];
            const float a = (argb >> 24) / 255.f;
            // Premultiplied while filtering, so transparent texels lend no colour.
            out[0] += w * a * ((argb >> 16) & 0xFF) / 255.f;
            out[1] += w * a * ((argb >> 8) & 0xFF) / 255.f;
            out[2] += w * a * (argb & 0xFF) / 255.f;
            out[3] += w * a;
        }
    return out;
}

// One row of a footprint. Footprint pixel m takes stamp pixels m − 1 (weight f) and m (weight
// 1 − f) in each direction; the padded alphas make it a plain loop that runs in vector registers,
// built for AVX2 too and picked at run time.
struct FootprintRow {
    const float* below;  // the stamp's row n, padded
    const float* above;  // row n − 1
    std::uint16_t* out;
    int width;
    float weight[4];    // of pixels (m, n), (m − 1, n), (m, n − 1), (m − 1, n − 1)
    std::int32_t cut;   // the cut-off's bits
};

__attribute__((target_clones("avx2", "default"))) void footprintRow(const FootprintRow& r) {
    const float w00 = r.weight[0], w10 = r.weight[1], w01 = r.weight[2], w11 = r.weight[3];
    const float* __restrict below = r.below;
    const float* __restrict above = r.above;
    std::uint16_t* __restrict out = r.out;
    for (int m = 0; m < r.width; ++m) {
        const float a = w00 * below[m + 1] + w10 * below[m] + w01 * above[m + 1] + w11 * above[m];
        // Alphas below the cut-off are dropped. Neither is negative, so their bits order as the
        // floats do, and the integer mask keeps the loop free of branches.
        const std::uint32_t kept = -static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(a) >= r.cut);
        out[m] = static_cast<std::uint16_t>(roundHalfUp(a * 65535) & kept);
    }
}

}  // namespace

StampPlace StampPlace::of(float cx, float cy, int w, int h) {
    const auto split = [](float start, int& whole, int& phase) {
        whole = static_cast<int>(std::floor(start));
        phase = static_cast<int>(std::lround((start - whole) * Stamp::kPhases));
        if (phase == Stamp::kPhases) {
            ++whole;
            phase = 0;
        }
    };
    StampPlace p{};
    split(cx - w * 0.5f, p.x, p.qx);
    split(cy - h * 0.5f, p.y, p.qy);
    return p;
}

Stamp::Stamp(const Image& pen, int width, int height, Color tint, float alpha, float cutoff)
    : width_(std::max(1, width)), height_(std::max(1, height)), pen_(&pen), tint_(tint), alpha_(alpha), cutoff_(cutoff),
      premultiplied_(static_cast<std::size_t>(width_) * height_ * 4), padded_(static_cast<std::size_t>(width_ + 2) * (height_ + 2)), phases_(kPhases * kPhases) {
    bool seen = false;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            auto s = sample(pen, x, y, width_, height_);
            const float a = s[3] * tint.a() * alpha;
            const float rgb[3] = {s[0] * tint.r(), s[1] * tint.g(), s[2] * tint.b()};
            const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
            padded_[static_cast<std::size_t>(y + 1) * (width_ + 2) + x + 1] = a;
            const float scale = s[3] > 0 ? a / s[3] : 0.f;
            for (int c = 0; c < 3; ++c) premultiplied_[i * 4 + c] = static_cast<std::uint8_t>(roundHalfUp(rgb[c] * scale * 255));
            premultiplied_[i * 4 + 3] = static_cast<std::uint8_t>(roundHalfUp(a * 255));
            if (a <= 0) continue;
            std::array<std::uint8_t, 3> straight{};
            for (int c = 0; c < 3; ++c)
                straight[c] = static_cast<std::uint8_t>(roundHalfUp(std::clamp(rgb[c] / s[3], 0.f, 1.f) * 255));
            if (!seen) colour_ = straight, seen = true;
            for (int c = 0; c < 3; ++c) uniform_ = uniform_ && std::abs(straight[c] - colour_[c]) <= 1;
        }
}

std::array<std::uint8_t, 4> Stamp::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = &premultiplied_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

const Stamp::Footprint& Stamp::footprint(int qx, int qy) const {
    Footprint& f = phases_[static_cast<std::size_t>(qy) * kPhases + qx];
    if (!f.alpha.empty()) return f;
    auto& plane = f.alpha;
    const float fx = static_cast<float>(qx) / kPhases, fy = static_cast<float>(qy) / kPhases;
    const float w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
    const int w = width_ + 1, h = height_ + 1, pad = width_ + 2;
    const std::int32_t cut = std::bit_cast<std::int32_t>(cutoff_);
    plane.resize(static_cast<std::size_t>(w) * h);
    for (int n = 0; n < h; ++n)
        footprintRow({&padded_[static_cast<std::size_t>(n + 1) * pad], &padded_[static_cast<std::size_t>(n) * pad],
                      &plane[static_cast<std::size_t>(n) * w], w, {w00, w10, w01, w11}, cut});
    f.begin.assign(h, 0);
    f.end.assign(h, 0);
    for (int n = 0; n < h; ++n) {
        const std::uint16_t* row = &plane[static_cast<std::size_t>(n) * w];
        int b = 0, e = w;
        while (b < e && row[b] == 0) ++b;
        while (e > b && row[e - 1] == 0) --e;
        if (b == e) {
            f.begin[n] = Stamp::kEmptyBegin;
            f.end[n] = Stamp::kEmptyEnd;
            continue;
        }
        f.begin[n] = b;
        f.end[n] = e;
    }
    return f;
}

bool Stamp::sameAs(const Image& pen, int width, int height, Color tint, float alpha, float cutoff) const {
    return pen_ == &pen && width_ == std::max(1, width) && height_ == std::max(1, height) && tint_ == tint &&
           alpha_ == alpha && cutoff_ == cutoff;
}

}  // namespace velmora
