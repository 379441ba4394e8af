/*
 * Turns a canvas's coverage into the straight ARGB picture that is shown, for one rectangle at a
 * time. compose reads the material once and picks a path: a scribble material without a mask goes
 * through lookup tables in composeScribble, anything else through float arithmetic per pixel. The
 * tables come from a store shared across the process and guarded by a mutex, while each look keeps
 * a pointer to the set it used last. Both paths must round alike, so a change to one formula
 * belongs in the other too.
 */
#include "painting/canvas_look.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace velmora {

namespace {

// Clamping first keeps the result within 0..255, so the shifts in compose cannot spill into a
// neighbouring channel.
std::uint32_t byte(float v) { return roundHalfUp(std::clamp(v, 0.f, 1.f) * 255); }

}  // namespace

std::shared_ptr<const CanvasLook::Tables> CanvasLook::tablesFor(const Setting& s) {
    static std::mutex mutex;
    static std::map<Setting, std::shared_ptr<const Tables>> made;
    // Held while the tables are built as well, so a second caller with the same setting waits and
    // then finds them.
    std::lock_guard lock(mutex);
    if (auto it = made.find(s); it != made.end()) return it->second;
    // A fading layer asks for a new setting every frame: those are not kept for long.
    constexpr std::size_t kMostKept = 16;
    // Only the store's own references go; a look still holding one of these sets keeps it alive
    // through its shared pointer.
    if (made.size() >= kMostKept) made.clear();
    auto tables = std::make_shared<Tables>();
    tables->alpha.resize(256 * 256);
    // The same float expressions as the program's, so the tables hold its very bytes.
    for (int sa = 0; sa < 256; ++sa)
        for (int c = 0; c < 256; ++c) {
            const float coverage = c / 255.f;
            // The cutoff is compared with the coverage alone, before "_Alpha" is applied: coverage
            // 0.6 with cutoff 0.5 stays visible however faint the layer is.
            const float a = coverage < s.cutoff ? 0.f : sa / 255.f * coverage * s.alpha;
            tables->alpha[static_cast<std::size_t>(sa) * 256 + c] = static_cast<std::uint8_t>(byte(a));
        }
    const float tint[3] = {s.r, s.g, s.b};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v) tables->tinted[c][v] = static_cast<std::uint8_t>(byte(v / 255.f * tint[c]));
    return made.emplace(s, std::move(tables)).first->second;
}

void CanvasLook::composeScribble(const Image* source, const PixelCanvas& canvas, Image& display, const PixelRect& area,
                                 const std::uint8_t* uniform) {
    const int w = canvas.width(), h = canvas.height();
    const bool sameSize = source && source->width() == w && source->height() == h;
    if (source && !sameSize) {
        columns_.resize(static_cast<std::size_t>(w));
        // Only the columns of this area are filled, and only those are read below. For a source
        // 200 wide on a canvas 400 wide, column 101 reads source column 50.
        for (int x = area.x0; x < area.x1; ++x) columns_[static_cast<std::size_t>(x)] = x * source->width() / w;
    }
    const std::uint8_t* alpha = tables_->alpha.data();
    const auto& t = tables_->tinted;
    const std::uint8_t one[4] = {0, 0, 0, uniform ? *uniform : std::uint8_t{0}};  // the uniform pixel's coverage
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint32_t* out = display.row(y);
        const std::uint8_t* p = uniform ? one : canvas.pixel(area.x0, y);
        // A step of 0 keeps p on the one made-up pixel, so the same loop serves both cases and the
        // canvas is not touched.
        const int step = uniform ? 0 : 4;
        const std::uint32_t* from = source ? source->row(y * source->height() / h) : nullptr;
        for (int x = area.x0; x < area.x1; ++x, p += step) {
            const std::uint32_t s = !from ? 0xFFFFFFFFu : sameSize ? from[x] : from[columns_[static_cast<std::size_t>(x)]];
            // The alpha index matches the layout made in tablesFor: source alpha 2 and coverage 3
            // give 2 × 256 + 3 = 515. Without a source, s is opaque white, which leaves the plain
            // tint.
            out[x] = std::uint32_t{alpha[(s >> 24) << 8 | p[3]]} << 24 | std::uint32_t{t[0][(s >> 16) & 0xFF]} << 16 |
                     std::uint32_t{t[1][(s >> 8) & 0xFF]} << 8 | t[2][s & 0xFF];
        }
    }
}

void CanvasLook::compose(const Material& mat, const PixelCanvas& canvas, Image& display, const PixelRect& area,
                         std::optional<std::uint8_t> coverage) {
    const Color tint = mat.color();
    const float alpha = mat.getFloat("_Alpha"), cutoff = mat.getFloat("_Cutoff");
    const Sprite mask = mat.texture("_MaskTex");
    const Sprite source = mat.texture("_SourceTex");
    const bool scribble = mat.shader() == ShaderKind::Scribble;
    if (scribble && !mask) {
        const Setting s{tint.r(), tint.g(), tint.b(), alpha, cutoff};
        // The shared store, and with it the lock, is visited only when the setting differs from
        // the last one.
        if (!tables_ || !(s == setting_)) {
            setting_ = s;
            tables_ = tablesFor(s);
        }
        composeScribble(source.get(), canvas, display, area, coverage ? &*coverage : nullptr);
        return;
    }
    const int w = canvas.width(), h = canvas.height();
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint32_t* out = display.row(y);
        for (int x = area.x0; x < area.x1; ++x) {
            const std::uint8_t* p = canvas.pixel(x, y);
            float rgb[3], a;
            if (scribble) {
                const float coverage = p[3] / 255.f;
                const std::uint32_t s = source ? texel(*source, x, y, w, h) : 0xFFFFFFFFu;
                a = coverage < cutoff ? 0.f : alphaOf(s) * coverage * alpha;
                rgb[0] = ((s >> 16) & 0xFF) / 255.f;
                rgb[1] = ((s >> 8) & 0xFF) / 255.f;
                rgb[2] = (s & 0xFF) / 255.f;
            } else {
                const float coverage = p[3] / 255.f;
                // Divides the alpha back out, as the picture is straight colour: 64 at alpha 128
                // becomes 0.5. Alpha 0 gives black instead of a division by zero.
                for (int c = 0; c < 3; ++c) rgb[c] = p[3] ? p[c] / static_cast<float>(p[3]) : 0.f;
                // Here the cutoff is compared with the product, unlike the scribble case: coverage
                // 0.6 at alpha 0.5 falls below a cutoff of 0.5 and vanishes.
                a = coverage * alpha < cutoff ? 0.f : coverage * alpha;
            }
            if (mask) a *= alphaOf(texel(*mask, x, y, w, h));
            out[x] = byte(a) << 24 | byte(rgb[0] * tint.r()) << 16 | byte(rgb[1] * tint.g()) << 8 | byte(rgb[2] * tint.b());
        }
    }
}

}  // namespace velmora
