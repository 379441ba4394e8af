#include "platform/art/placeholder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/render/fonts.h"

namespace velmora {
namespace {

// Soft tints of the game's blush, rose, lilac, plum and gold.
constexpr std::array<std::uint32_t, 8> kPastels = {0xFCE4EC, 0xF8BBD0, 0xF48FB1, 0xE1BEE7,
                                                   0xCE93D8, 0xD1C4E9, 0xFFECB3, 0xFFE082};
constexpr std::uint32_t kPlum = 0x4A148C;

// FNV-1a: unlike std::hash it is the same on every machine and every run.
std::uint32_t stableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash ^ (hash >> 16);
}

std::uint32_t mix(std::uint32_t from, std::uint32_t to, float t) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const float a = float((from >> shift) & 0xFF), b = float((to >> shift) & 0xFF);
        out |= std::uint32_t(std::lround(a + (b - a) * t)) << shift;
    }
    return out;
}

// Signed distance from a pixel centre to the edge of a w x h rectangle with corner radius r.
float roundedRectDistance(float x, float y, float w, float h, float r) {
    const float qx = std::abs(x - w / 2) - (w / 2 - r), qy = std::abs(y - h / 2) - (h / 2 - r);
    if (qx > 0 && qy > 0) return std::sqrt(qx * qx + qy * qy) - r;
    return std::max(qx, qy) - r;
}

void drawCard(Image& card, std::uint32_t fill) {
    const float w = float(card.width()), h = float(card.height()), shortSide = std::min(w, h);
    const float radius = shortSide * 0.15f, border = std::max(1.f, shortSide / 64);
    const std::uint32_t edge = mix(fill, kPlum, 0.35f), solid = 0xFF000000u | fill;
    for (int y = 0; y < card.height(); ++y) {
        std::uint32_t* row = card.row(y);
        for (int x = 0; x < card.width(); ++x) {
            const float d = roundedRectDistance(x + 0.5f, y + 0.5f, w, h, radius);
            if (d <= -border - 0.5f) {  // most of the card: skip the edge blending
                row[x] = solid;
                continue;
            }
            const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
            const float onBorder = std::clamp(d + border + 0.5f, 0.f, 1.f);
            row[x] = std::uint32_t(std::lround(coverage * 255)) << 24 | mix(fill, edge, onBorder);
        }
    }
}

// The label as large as fits on one line, down to half the starting size; past that it wraps
// (and a tiny card clips it). Text width grows with the pixel size, so one measurement gives a
// close guess at the size that fits.
std::shared_ptr<Image> fitLabel(const std::string& label, int innerWidth, int innerHeight, Fonts& fonts) {
    constexpr SDL_Color plum{kPlum >> 16, (kPlum >> 8) & 0xFF, kPlum & 0xFF, 0xFF};
    const int start = std::clamp(innerHeight / 3, 8, 48), smallest = start / 2;
    for (int px = start; px >= smallest;) {
        auto text = fonts.renderText(FontKind::Ui, px, label, plum);
        if (!text || (text->width() <= innerWidth && text->height() <= innerHeight)) return text;
        px = std::min({px - 1, px * innerWidth / text->width(), px * innerHeight / text->height()});
    }
    return fonts.renderText(FontKind::Ui, smallest, label, plum, innerWidth, 0);
}

}  // namespace

std::shared_ptr<Image> drawPlaceholder(std::string_view resourcePath, const std::string& label, int width, int height,
                                       Fonts& fonts) {
    auto card = makeImage(width, height, label);
    if (!card) return nullptr;
    drawCard(*card, kPastels[stableHash(resourcePath) % kPastels.size()]);
    const int padding = std::max(2, std::min(width, height) / 10);
    const int innerWidth = width - 2 * padding, innerHeight = height - 2 * padding;
    if (innerWidth <= 0 || innerHeight <= 0) return card;
    if (auto text = fitLabel(label, innerWidth, innerHeight, fonts)) {
        SDL_Rect at{(width - text->width()) / 2, (height - text->height()) / 2, text->width(), text->height()};
        SDL_BlitSurface(text->surface.get(), nullptr, card->surface.get(), &at);
    }
    return card;
}

}  // namespace velmora
