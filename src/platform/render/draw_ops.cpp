#include "platform/render/draw_ops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace velmora {

namespace {

constexpr int kDiscSize = 128;
constexpr int kDiscHalf = kDiscSize / 2;
// A patch well inside the disc: fully opaque, stretched over the straight parts of a rounded rect.
constexpr SDL_Rect kDiscInside{kDiscHalf - 8, kDiscHalf - 8, 16, 16};

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(v * 255.f)); }

Vec2 rotated(Vec2 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

SDL_Color toSdl(Color c) { return {channel(c.r()), channel(c.g()), channel(c.b()), channel(c.a())}; }

std::shared_ptr<Image> makeDiscImage() {
    auto disc = makeImage(kDiscSize, kDiscSize, "disc");
    if (!disc) return nullptr;
    for (int y = 0; y < kDiscSize; ++y) {
        std::uint32_t* row = disc->row(y);
        for (int x = 0; x < kDiscSize; ++x) {
            const float dx = x + 0.5f - kDiscHalf, dy = y + 0.5f - kDiscHalf;
            // One pixel of soft edge: coverage falls from 1 to 0 across the rim.
            const float coverage = clamp01(kDiscHalf - std::sqrt(dx * dx + dy * dy) + 0.5f);
            row[x] = (std::uint32_t{channel(coverage)} << 24) | 0xFFFFFFu;
        }
    }
    return disc;
}

void DrawOps::beginFrame(Color top, Color bottom) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect& v = map_.viewport;
    auto fill = [&](Color c, const SDL_Rect& area) {
        SDL_SetRenderDrawColor(renderer_, channel(c.r()), channel(c.g()), channel(c.b()), 255);
        SDL_RenderFillRect(renderer_, &area);
    };
    if (top == bottom) {
        fill(top, v);
    } else {
        // A row at a time: smooth on any picture height, and a plain fill is the software renderer's fastest call.
        for (int y = 0; y < v.h; ++y) {
            const float t = (y + 0.5f) / v.h;
            fill({lerp(top.r(), bottom.r(), t), lerp(top.g(), bottom.g(), t), lerp(top.b(), bottom.b(), t)},
                 {v.x, v.y + y, v.w, 1});
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clips_.assign(1, v);
    SDL_RenderSetClipRect(renderer_, &v);
}

void DrawOps::endFrame() {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawOps::pushClip(Vec2 centre, LocalRect rect) {
    const SDL_FRect f = snapped(centre, rect);
    const SDL_Rect wanted{static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.w), static_cast<int>(f.h)};
    SDL_Rect clip{0, 0, 0, 0};
    if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &wanted, &clip)) clip = {0, 0, 0, 0};
    clips_.push_back(clip);
    // SDL takes an empty rect as no clip at all: a rect wholly cut away draws nowhere instead.
    const SDL_Rect nowhere{-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_, clip.w > 0 && clip.h > 0 ? &clip : &nowhere);
}

void DrawOps::popClip() {
    if (clips_.size() > 1) clips_.pop_back();
    if (!clips_.empty()) SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void DrawOps::copy(SDL_Texture* texture, const SDL_Rect& src, Placement at, LocalRect rect, Color tint,
                   SDL_RendererFlip flip) {
    if (!texture || isGone(tint.a())) return;
    SDL_SetTextureColorMod(texture, channel(tint.r()), channel(tint.g()), channel(tint.b()));
    SDL_SetTextureAlphaMod(texture, channel(tint.a()));
    const float s = map_.scale;
    if (at.degrees == 0) {
        const SDL_FRect dst = snapped(at.centre, rect);
        if (!(dst.w > 0 && dst.h > 0)) return;
        if (dst.w > kLargestCopyPx || dst.h > kLargestCopyPx) return copyCut(texture, src, dst, flip);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, flip);
        return;
    }
    const float w = rect.width() * s, h = rect.height() * s;
    if (w < 0.5f || h < 0.5f) return;
    const Vec2 offset = rotated({(rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2}, at.degrees);
    const SDL_FPoint c = map_.toTarget(at.centre + offset);
    const SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    // SDL turns clockwise on a y-down picture; ours turn counterclockwise with y up.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -at.degrees, nullptr, flip);
}

namespace {

// Along one axis of a copy cut to the picture: texels [src, src + texels) onto [at, at + length).
struct Piece {
    int src, texels;
    float at, length;
};

// The pieces of `texels` texels from `src` on, drawn over [at, at + length), that land inside
// [lo, hi): all that show in one piece, or, where one texel is wider than the picture, each texel
// that shows (at most two) cut to the picture. `mirrored` counts the texels from the far end.
std::vector<Piece> cutAxis(int src, int texels, float at, float length, float lo, float hi, bool mirrored) {
    std::vector<Piece> pieces;
    if (texels <= 0 || !(length > 0) || !(double(at) < hi && double(at) + length > lo)) return pieces;
    const double perTexel = double(length) / texels;
    // In doubles: a float loses the picture's pixels beside a length like this.
    auto texelAt = [&](float x) { return std::clamp((double(x) - at) / perTexel, 0.0, double(texels)); };
    // At least the one texel that `lo` lands in, however wide it is.
    const int first = std::min(int(std::floor(texelAt(lo))), texels - 1);
    const int last = std::max(first + 1, int(std::ceil(texelAt(hi))));
    auto texel = [&](int from, int count) { return mirrored ? src + texels - from - count : src + from; };
    if (perTexel * 2 < hi - lo) {
        pieces.push_back({texel(first, last - first), last - first, float(double(at) + first * perTexel),
                          float((last - first) * perTexel)});
        return pieces;
    }
    for (int t = first; t < last; ++t) {
        const double from = std::max(double(at) + t * perTexel, double(lo));
        const double to = std::min(double(at) + (t + 1) * perTexel, double(hi));
        if (to > from) pieces.push_back({texel(t, 1), 1, float(from), float(to - from)});
    }
    return pieces;
}

}  // namespace

void DrawOps::copyCut(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_RendererFlip flip) {
    const SDL_Rect& v = map_.viewport;
    const bool flipX = flip & SDL_FLIP_HORIZONTAL, flipY = flip & SDL_FLIP_VERTICAL;
    const auto xs = cutAxis(src.x, src.w, dst.x, dst.w, float(v.x), float(v.x + v.w), flipX);
    const auto ys = cutAxis(src.y, src.h, dst.y, dst.h, float(v.y), float(v.y + v.h), flipY);
    for (const Piece& x : xs)
        for (const Piece& y : ys) {
            const SDL_Rect part{x.src, y.src, x.texels, y.texels};
            const SDL_FRect onto{x.at, y.at, x.length, y.length};
            // A single texel looks the same either way round.
            const int mirror = (flipX && x.texels > 1 ? SDL_FLIP_HORIZONTAL : 0) | (flipY && y.texels > 1 ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer_, texture, &part, &onto, 0, nullptr, static_cast<SDL_RendererFlip>(mirror));
        }
}

void DrawOps::sliced(SDL_Texture* texture, const SDL_Rect& src, Edges srcEdges, Placement at, LocalRect rect,
                     Edges edges, Color tint, SDL_RendererFlip flip) {
    const bool flipX = flip & SDL_FLIP_HORIZONTAL, flipY = flip & SDL_FLIP_VERTICAL;
    // Mirrored, the texture's left cells land on the right.
    if (flipX) std::swap(edges.left, edges.right);
    if (flipY) std::swap(edges.bottom, edges.top);
    const std::array<float, 4> xs{rect.left, rect.left + edges.left, rect.right - edges.right, rect.right};
    const std::array<float, 4> ys{rect.bottom, rect.bottom + edges.bottom, rect.top - edges.top, rect.top};
    // Texture columns run left to right, its rows top down.
    auto in = [](float v) { return static_cast<int>(std::lround(v)); };
    const std::array<int, 4> us{src.x, src.x + in(srcEdges.left), src.x + src.w - in(srcEdges.right), src.x + src.w};
    const std::array<int, 4> vs{src.y, src.y + in(srcEdges.top), src.y + src.h - in(srcEdges.bottom), src.y + src.h};
    // A span of the texture; where the corners meet (a round button's border is half its size) the
    // middle is the one line at the seam, stretched into the straight part.
    auto span = [](const std::array<int, 4>& at, int n) {
        if (n == 1 && at[2] - at[1] < 1) return std::pair{std::clamp((at[1] + at[2]) / 2, at[0], at[3] - 1), 1};
        return std::pair{at[n], at[n + 1] - at[n]};
    };
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const auto [x, w] = span(us, flipX ? 2 - i : i);
            const auto [y, h] = span(vs, flipY ? j : 2 - j);
            const SDL_Rect cell{x, y, w, h};
            if (cell.w <= 0 || cell.h <= 0 || xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            copy(texture, cell, at, {xs[i], ys[j], xs[i + 1], ys[j + 1]}, tint, flip);
        }
    }
}

void DrawOps::radial(SDL_Texture* texture, Placement at, LocalRect rect, float amount, Color tint, bool mirrorX,
                     bool mirrorY) {
    if (isGone(amount) || isGone(tint.a())) return;
    // The sweep's outline on the square [-1, 1]²: twelve o'clock, each corner passed, the end.
    std::array<Vec2, 6> outline;
    std::size_t count = 0;
    outline[count++] = {0, 1};
    const float end = clamp01(amount) * 360.f;
    constexpr std::array<Vec2, 4> corners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (45.f + 90.f * i < end) outline[count++] = corners[i];
    const float r = end * std::numbers::pi_v<float> / 180.f;
    const Vec2 dir{std::sin(r), std::cos(r)};
    outline[count++] = dir * (1.f / std::max(std::abs(dir.x), std::abs(dir.y)));

    const Vec2 middle{(rect.left + rect.right) / 2, (rect.bottom + rect.top) / 2};
    const Vec2 half{rect.width() / 2 * (mirrorX ? -1.f : 1.f), rect.height() / 2 * (mirrorY ? -1.f : 1.f)};
    const SDL_Color colour = toSdl(tint);
    auto vertex = [&](Vec2 n) {
        const Vec2 local{middle.x + n.x * half.x, middle.y + n.y * half.y};
        const SDL_FPoint p = map_.toTarget(at.centre + rotated(local, at.degrees));
        return SDL_Vertex{p, colour, {(n.x + 1) / 2, (1 - n.y) / 2}};
    };
    std::array<SDL_Vertex, 3 * 5> triangles;
    int n = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        triangles[n++] = vertex({0, 0});
        triangles[n++] = vertex(outline[i]);
        triangles[n++] = vertex(outline[i + 1]);
    }
    SDL_RenderGeometry(renderer_, texture, triangles.data(), n, nullptr, 0);
}

void DrawOps::roundedRect(Placement at, LocalRect rect, float radius, Color colour) {
    radius = std::clamp(radius, 0.f, std::min(rect.width(), rect.height()) / 2);
    const std::array<float, 4> xs{rect.left, rect.left + radius, rect.right - radius, rect.right};
    const std::array<float, 4> ys{rect.bottom, rect.bottom + radius, rect.top - radius, rect.top};
    // Nine cells: the corners show quarters of the disc, the rest its opaque inside.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const bool corner = i != 1 && j != 1;
            const SDL_Rect src = corner ? SDL_Rect{i == 0 ? 0 : kDiscHalf, j == 0 ? kDiscHalf : 0, kDiscHalf, kDiscHalf}
                                        : kDiscInside;
            copy(disc_, src, at, {xs[i], ys[j], xs[i + 1], ys[j + 1]}, colour);
        }
    }
}

// Upright, a blended fill: the same pixels as the disc's opaque inside stretched and tinted, without
// the software renderer stretching a full-screen dim into a picture of its own first (25 ms a frame).
void DrawOps::plain(Placement at, LocalRect rect, Color colour) {
    if (at.degrees != 0) {
        copy(disc_, kDiscInside, at, rect, colour);
        return;
    }
    if (isGone(colour.a())) return;
    const SDL_FRect dst = snapped(at.centre, rect);
    if (dst.w <= 0 || dst.h <= 0) return;
    const SDL_Color c = toSdl(colour);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &dst);
}

SDL_FRect DrawOps::snapped(Vec2 centre, LocalRect rect) const {
    const float s = map_.scale;
    const SDL_FPoint c = map_.toTarget(centre);
    const float left = std::round(c.x + rect.left * s), right = std::round(c.x + rect.right * s);
    const float top = std::round(c.y - rect.top * s), bottom = std::round(c.y - rect.bottom * s);
    return {left, top, right - left, bottom - top};
}

void DrawOps::dot(Vec2 centre, float diameter, Color colour) {
    copy(disc_, {0, 0, kDiscSize, kDiscSize}, {centre, 0}, LocalRect::centred({diameter, diameter}), colour);
}

}  // namespace velmora
