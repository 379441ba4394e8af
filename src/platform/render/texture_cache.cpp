#include "platform/render/texture_cache.h"

#include <cstring>

namespace velmora {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), software_(false) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

TextureCache::Entry& TextureCache::entry(const std::shared_ptr<Image>& image) {
    Entry& e = entries_[image.get()];
    // A new image at the address of one that is gone must not inherit its textures.
    if (e.image.expired()) e = Entry{image, nullptr, nullptr, {}};
    return e;
}

TexturePtr TextureCache::upload(const Image& image) {
    // Always ARGB8888, whatever the renderer prefers, so partial updates can copy image rows as they
    // are. The software renderer's can be locked, so a fitted copy can be made from its pixels.
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                         image.width(), image.height()));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, image.surface->pixels, image.surface->pitch);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* TextureCache::texture(const std::shared_ptr<Image>& image) {
    Entry& e = entry(image);
    if (!e.texture) {
        e.texture = upload(*image);
        if (e.texture) image->letPixelsGo();
    }
    return e.texture.get();
}

SDL_Texture* TextureCache::greyTexture(const std::shared_ptr<Image>& image) {
    Entry& e = entry(image);
    if (!e.grey)
        if (auto grey = grayscaleCopy(*image)) {
            e.grey = upload(*grey);
            image->letPixelsGo();
        }
    return e.grey.get();
}

namespace {
// Each channel times the tint's, as SDL's blitter multiplies them: (c * m) / 255.
void multiplyIn(SDL_Surface& surface, SDL_Color tint) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            const std::uint32_t p = row[x];
            row[x] = (p & 0xFF000000u) | ((((p >> 16) & 0xFF) * tint.r / 255) << 16) |
                     ((((p >> 8) & 0xFF) * tint.g / 255) << 8) | ((p & 0xFF) * tint.b / 255);
        }
    }
}
}  // namespace

SDL_Texture* TextureCache::fitted(const std::shared_ptr<Image>& image, bool grey, int width, int height, SDL_Color tint,
                                  bool changes) {
    if (!software_ || width <= 0 || height <= 0 || (changes && grey)) return nullptr;
    Entry& e = entry(image);
    for (Fitted& f : e.fitted)
        if (f.grey == grey && f.width == width && f.height == height && f.tint.r == tint.r && f.tint.g == tint.g &&
            f.tint.b == tint.b) {
            f.drawn = true;
            return f.texture.get();
        }
    std::shared_ptr<Image> greyCopy = grey ? grayscaleCopy(*image) : nullptr;
    if (grey && !greyCopy) return nullptr;
    const SDL_Surface* from = grey ? greyCopy->surface.get() : image->surface.get();
    // A picture that changes is fitted from its texture: what has been shown of it, not what it
    // holds between two updates.
    SurfacePtr shown;
    if (changes) {
        SDL_Texture* own = texture(image);
        void* pixels = nullptr;
        int pitch = 0;
        if (!own || SDL_LockTexture(own, nullptr, &pixels, &pitch) != 0) return nullptr;
        shown.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image->width(), image->height(), 32, pitch,
                                                       SDL_PIXELFORMAT_ARGB8888));
        SDL_UnlockTexture(own);  // the software renderer's lock only lends the pixels
        if (!shown) return nullptr;
        from = shown.get();
    }
    // Made straight in the texture's own pixels: no picture in between.
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    bool made = false;
    if (view && width == from->w && height == from->h) {
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<std::uint8_t*>(pixels) + y * pitch,
                        static_cast<const std::uint8_t*>(from->pixels) + y * from->pitch, std::size_t(width) * 4);
        made = true;
    } else if (view) {
        made = SDL_SoftStretchLinear(const_cast<SDL_Surface*>(from), nullptr, view.get(), nullptr) == 0;
    }
    if (made && (tint.r != 255 || tint.g != 255 || tint.b != 255)) multiplyIn(*view, tint);
    SDL_UnlockTexture(texture.get());
    if (!made) return nullptr;
    image->letPixelsGo();
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    e.fitted.push_back({grey, width, height, tint, std::move(texture), true});
    return e.fitted.back().texture.get();
}

void TextureCache::update(const Image& image, const SDL_Rect& area) {
    auto it = entries_.find(&image);
    if (it == entries_.end() || it->second.image.expired()) return;
    SDL_Rect clipped;
    SDL_Rect whole{0, 0, image.width(), image.height()};
    if (!SDL_IntersectRect(&area, &whole, &clipped)) return;
    Entry& e = it->second;
    if (e.texture) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(image.row(clipped.y)) + clipped.x * 4;
        SDL_UpdateTexture(e.texture.get(), &clipped, first, image.surface->pitch);
    }
    e.grey.reset();  // made again from the new pixels when next asked for
    e.fitted.clear();
}

void TextureCache::dropExpired() {
    std::erase_if(entries_, [](const auto& item) { return item.second.image.expired(); });
    for (auto& [image, e] : entries_) {
        std::erase_if(e.fitted, [](const Fitted& f) { return !f.drawn; });
        for (Fitted& f : e.fitted) f.drawn = false;
    }
}

}  // namespace velmora
