#include "platform/render/frame_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/art/resources.h"
#include "platform/core/engine.h"
#include "platform/motion/particles.h"
#include "platform/render/fonts.h"
#include "platform/render/image.h"
#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace velmora {

namespace {

// An object's scale as a size and mirror flags: a negative scale mirrors what it draws.
struct Mirrored {
    float x, y;
    bool flipX, flipY;
};

Mirrored split(Vec3 scale) { return {std::abs(scale.x), std::abs(scale.y), scale.x < 0, scale.y < 0}; }

SDL_RendererFlip flipOf(bool x, bool y) {
    return static_cast<SDL_RendererFlip>((x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0));
}

SDL_Rect wholeOf(const Image& image) { return {0, 0, image.width(), image.height()}; }

// UI objects sit in reference pixels around the screen's centre.
Placement uiPlacement(const SceneObject& object) { return {Camera::uiToScreen(object.position().xy()), object.rotation()}; }

int part(int whole, float fill) { return std::max(1, static_cast<int>(std::lround(whole * fill))); }

// A drawn length in whole pixels. Past any picture (or not a number: a scale no scene should give)
// it is held at a bound far past the fitted copies, instead of overflowing the int.
int wholePixels(float length) {
    constexpr float kPastAnyPicture = 1 << 20;
    return length > 0 ? static_cast<int>(std::min(length, kPastAnyPicture)) : 0;
}

}  // namespace

void FramePainter::paint(Color top, Color bottom, Drawn drawn) {
    list_.collect({engine_.sceneRoot(), engine_.persistentRoot()});
    ops_.beginFrame(top, bottom);
    const bool ui = drawn == Drawn::Everything;
    if (ui) paintCanvases(true);
    for (const DrawList::WorldSprite& s : list_.sprites()) paintSprite(*s.sprite);
    for (const ParticleEffect* effect : list_.particles()) paintParticles(*effect, false);
    if (ui) paintCanvases(false);
    ops_.endFrame();
}

void FramePainter::paintCanvases(bool behindWorld) {
    for (const DrawList::CanvasRoot& root : list_.canvases())
        if (root.canvas->behindWorld == behindWorld) paintUi(root.canvas->object(), true);
}

void FramePainter::paintSprite(const SpriteRenderer& sprite) {
    const SceneObject& object = sprite.object();
    const Camera& camera = engine_.camera();
    const Mirrored scale = split(object.lossyScale());
    const Vec2 units = sprite.drawnSize();
    const float perUnit = camera.pixelsPerUnit();
    const Placement at{camera.worldToScreen(object.position().xy()), object.rotation()};
    const LocalRect rect = LocalRect::centred({units.x * scale.x * perUnit, units.y * scale.y * perUnit});
    Color tint = tintOf(sprite.color, object);
    const SDL_RendererFlip flip = flipOf(sprite.flipX != scale.flipX, sprite.flipY != scale.flipY);
    SDL_Rect src;
    SDL_Texture* texture = wholeTexture(sprite.sprite, object, at, rect, flip, tint, src);
    ops_.copy(texture, src, at, rect, tint, flip);
}

void FramePainter::paintParticles(const ParticleEffect& effect, bool ui) {
    const Camera& camera = engine_.camera();
    const float perUnit = ui ? 1.f : camera.pixelsPerUnit();
    SDL_Texture* texture = effect.sprite ? textureOf(effect.sprite, effect.object()) : nullptr;
    for (const Particle& p : effect.particles()) {
        const Vec2 centre = ui ? Camera::uiToScreen(p.position) : camera.worldToScreen(p.position);
        const float diameter = p.size * perUnit;
        if (!texture) {
            ops_.dot(centre, diameter, p.color);
            continue;
        }
        const float aspect = static_cast<float>(effect.sprite->height()) / static_cast<float>(effect.sprite->width());
        ops_.copy(texture, wholeOf(*effect.sprite), {centre, 0}, LocalRect::centred({diameter, diameter * aspect}),
                  p.color);
    }
}

void FramePainter::paintUi(const SceneObject& object, bool isCanvasRoot) {
    if (!object.activeSelf() || object.destroyed()) return;
    if (!isCanvasRoot && object.get<Canvas>()) return;  // a nested canvas is drawn in its own turn
    for (const auto& component : object.components()) {
        if (!component->enabled) continue;
        if (auto* image = dynamic_cast<const UIImage*>(component.get()))
            paintImage(object, *image);
        else if (auto* text = dynamic_cast<const UIText*>(component.get()))
            paintText(object, *text);
        else if (auto* effect = dynamic_cast<const ParticleEffect*>(component.get()))
            paintParticles(*effect, true);
    }
    const auto* mask = object.get<RectMask>();
    const bool clipped = mask && mask->enabled;
    if (clipped) {
        const Mirrored scale = split(object.lossyScale());
        ops_.pushClip(uiPlacement(object).centre, LocalRect::centred({object.size.x * scale.x, object.size.y * scale.y}));
    }
    for (const auto& child : object.children()) paintUi(*child, false);
    if (clipped) ops_.popClip();
}

void FramePainter::paintImage(const SceneObject& object, const UIImage& image) {
    Color tint = tintOf(image.color, object);
    const float fill = image.fillMethod == UIImage::Fill::None ? 1.f : image.fillAmount();
    if (isGone(fill) || isGone(image.color.a())) return;
    const Mirrored scale = split(object.lossyScale());
    const Placement at = uiPlacement(object);
    const LocalRect whole = LocalRect::centred({object.size.x * scale.x, object.size.y * scale.y});
    // Asked for only where it is drawn: a whole image may come from a stretch instead.
    auto texture = [&] { return image.sprite ? textureOf(image.sprite, object) : nullptr; };
    if (image.fillMethod == UIImage::Fill::Radial && !isFull(fill)) {
        ops_.radial(texture(), at, whole, fill, tint, scale.flipX, scale.flipY);
        return;
    }
    // Bars fill from the image's own left or bottom edge, which a mirrored image shows on the other side.
    LocalRect rect = whole;
    SDL_Rect src = image.sprite ? wholeOf(*image.sprite) : SDL_Rect{};
    if (!isFull(fill) && image.fillMethod == UIImage::Fill::Horizontal) {
        const float w = whole.width() * fill;
        if (scale.flipX)
            rect.left = whole.right - w;
        else
            rect.right = whole.left + w;
        src.w = part(src.w, fill);
    } else if (!isFull(fill) && image.fillMethod == UIImage::Fill::Vertical) {
        const float h = whole.height() * fill;
        if (scale.flipY)
            rect.bottom = whole.top - h;
        else
            rect.top = whole.bottom + h;
        const int rows = part(src.h, fill);
        src.y = src.h - rows;  // texture rows run top down
        src.h = rows;
    }
    const bool scrolled = image.uvOffset.x != 0 || image.uvOffset.y != 0;
    const SDL_RendererFlip flip = flipOf(scale.flipX, scale.flipY);
    if (!image.sprite)
        ops_.plain(at, rect, tint);
    else if (image.border.any() && isFull(fill))
        paintSliced(object, image, at, rect, tint, flip);
    else if (scrolled && isFull(fill) && !scale.flipX && !scale.flipY)
        copyWrapped(texture(), src, at, rect, tint, image.uvOffset);
    else if (isFull(fill)) {
        SDL_Texture* whole = wholeTexture(image.sprite, object, at, rect, flip, tint, src);
        ops_.copy(whole, src, at, rect, tint, flip);
    } else
        ops_.copy(texture(), src, at, rect, tint, flip);
}

// The corners keep their own size (shrunk together only where the rect is too small for them), drawn
// from a picture of the sprite at its own shape with corners of just the drawn size, so they stay crisp.
void FramePainter::paintSliced(const SceneObject& object, const UIImage& image, Placement at, LocalRect rect, Color tint,
                               SDL_RendererFlip flip) {
    const Sprite& sprite = image.sprite;
    Vec2 own = sprite->resourcePath.empty() ? Vec2{} : engine_.resources().ownSize(sprite->resourcePath);
    if (own.x <= 0 || own.y <= 0) own = {float(sprite->width()), float(sprite->height())};
    const Mirrored scale = split(object.lossyScale());
    const float k = image.cornerFit(object.size);
    const Edges& b = image.border;
    const Edges drawn{b.left * k * scale.x, b.bottom * k * scale.y, b.right * k * scale.x, b.top * k * scale.y};
    const float pixels = ops_.map().scale;
    SDL_Rect src;
    SDL_Texture* texture = nullptr;
    if (at.degrees == 0 && flip == SDL_FLIP_NONE && !sprite->resourcePath.empty())
        texture = sizedTexture(sprite, object, std::max(1, wholePixels(std::round(own.x * k * scale.x * pixels))),
                               std::max(1, wholePixels(std::round(own.y * k * scale.y * pixels))), tint, src);
    if (!texture) {
        texture = textureOf(sprite, object);
        src = wholeOf(*sprite);
    }
    const float sx = float(src.w) / own.x, sy = float(src.h) / own.y;
    ops_.sliced(texture, src, {b.left * sx, b.bottom * sy, b.right * sx, b.top * sy}, at, rect, drawn, tint, flip);
}

// The texture from `uv` on, repeating: up to four pieces, each a part of the texture on a part of
// the rect.
void FramePainter::copyWrapped(SDL_Texture* texture, const SDL_Rect& whole, Placement at, LocalRect rect, Color tint,
                               Vec2 uv) {
    struct Span {
        int src, len;
        float from, to;  // along the rect: left to right, or top to bottom
    };
    auto spans = [](float offset, int size, float from, float to) {
        const int start = static_cast<int>(std::lround((offset - std::floor(offset)) * size)) % std::max(size, 1);
        const float cut = from + (to - from) * static_cast<float>(size - start) / static_cast<float>(std::max(size, 1));
        return std::array<Span, 2>{Span{start, size - start, from, cut}, Span{0, start, cut, to}};
    };
    for (const Span& x : spans(uv.x, whole.w, rect.left, rect.right))
        for (const Span& y : spans(uv.y, whole.h, rect.top, rect.bottom)) {
            if (x.len <= 0 || y.len <= 0) continue;
            const SDL_Rect src{whole.x + x.src, whole.y + y.src, x.len, y.len};
            ops_.copy(texture, src, at, LocalRect{x.from, y.to, x.to, y.from}, tint, SDL_FLIP_NONE);
        }
}

void FramePainter::paintText(const SceneObject& object, const UIText& text) {
    if (text.text.empty() || isGone(text.color.a())) return;
    // Rendered white and tinted when drawn, so colour changes and fades reuse one picture.
    const FontKind kind = text.title ? FontKind::Title : FontKind::Ui;
    const int wrap = wholePixels(object.size.x);
    auto image = engine_.fonts().renderText(kind, text.fontSize, text.text, {255, 255, 255, 255}, wrap, text.align);
    Color tint = text.color;
    // An emoji in the text keeps its own colours: such a text is rendered in its colour, untinted.
    if (image && image->ownColours) {
        const auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
        image = engine_.fonts().renderText(kind, text.fontSize, text.text,
                                           {channel(tint.r()), channel(tint.g()), channel(tint.b()), 255}, wrap,
                                           text.align);
        tint = Color(1, 1, 1, tint.a());
    }
    if (!image) return;
    // Text stays readable under a mirroring scale.
    const Mirrored scale = split(object.lossyScale());
    const float box = object.size.x * scale.x;
    const float w = static_cast<float>(image->width()) * scale.x, h = static_cast<float>(image->height()) * scale.y;
    const float left = text.align < 0 ? -box / 2 : text.align > 0 ? box / 2 - w : -w / 2;
    const Placement at = uiPlacement(object);
    const LocalRect rect{left, -h / 2, left + w, h / 2};
    SDL_Rect src;
    SDL_Texture* texture = wholeTexture(image, object, at, rect, SDL_FLIP_NONE, tint, src, true);
    ops_.copy(texture, src, at, rect, tint);
}

namespace {
bool greyed(const SceneObject& object) {
    auto* grey = object.get<Grayscale>();
    return grey && grey->enabled;
}
}  // namespace

SDL_Texture* FramePainter::textureOf(const Sprite& sprite, const SceneObject& object) {
    return greyed(object) ? textures_.greyTexture(sprite) : textures_.texture(sprite);
}

SDL_Texture* FramePainter::wholeTexture(const Sprite& sprite, const SceneObject& object, Placement at, LocalRect rect,
                                        SDL_RendererFlip flip, Color& tint, SDL_Rect& src, bool text) {
    src = wholeOf(*sprite);
    if (at.degrees != 0 || flip != SDL_FLIP_NONE || isGone(tint.a())) return textureOf(sprite, object);
    const SDL_FRect dst = ops_.snapped(at.centre, rect);
    return sizedTexture(sprite, object, wholePixels(dst.w), wholePixels(dst.h), tint, src, text);
}

SDL_Texture* FramePainter::sizedTexture(const Sprite& sprite, const SceneObject& object, int width, int height,
                                        Color& tint, SDL_Rect& src, bool text) {
    src = wholeOf(*sprite);
    // A see-through tint goes through SDL's slow blitter whatever the pixels, so only its size is fitted.
    const SDL_Color asked = toSdl(tint);
    const bool opaque = asked.a == 255;
    const SDL_Color colour = opaque ? asked : SDL_Color{255, 255, 255, 255};
    const bool white = colour.r == 255 && colour.g == 255 && colour.b == 255;
    // Larger than any picture, only a part is drawn: no copy of the whole is made.
    if ((width == src.w && height == src.h && white) || width > DrawOps::kLargestCopyPx || height > DrawOps::kLargestCopyPx)
        return textureOf(sprite, object);
    // Art and text are read-only; a picture made in code (a painting canvas) changes in parts.
    const bool changes = sprite->resourcePath.empty() && !text;
    SDL_Texture* texture = textures_.fitted(sprite, greyed(object), width, height, colour, changes);
    if (!texture) return textureOf(sprite, object);
    src = {0, 0, width, height};
    if (opaque) tint = {1, 1, 1, tint.a()};
    return texture;
}

// A grey object is grey all through: its tint loses its colour too (a pink button turns grey).
Color FramePainter::tintOf(Color tint, const SceneObject& object) {
    if (!greyed(object)) return tint;
    const float luma = 0.299f * tint.r() + 0.587f * tint.g() + 0.114f * tint.b();
    return {luma, luma, luma, tint.a()};
}

}  // namespace velmora
