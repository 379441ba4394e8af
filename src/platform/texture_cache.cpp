#include "platform/texture_cache.h"

namespace velmora {

TextureCache::Entry& TextureCache::entry(const std::shared_ptr<Image>& image) {
    Entry& e = entries_[image.get()];
    // A new image at the address of one that is gone must not inherit its textures.
    if (e.image.expired()) e = Entry{image, nullptr, nullptr};
    return e;
}

TexturePtr TextureCache::upload(const Image& image) {
    // Always ARGB8888, whatever the renderer prefers, so partial updates can copy image rows as they are.
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(), image.height()));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, image.surface->pixels, image.surface->pitch);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* TextureCache::texture(const std::shared_ptr<Image>& image) {
    Entry& e = entry(image);
    if (!e.texture) e.texture = upload(*image);
    return e.texture.get();
}

SDL_Texture* TextureCache::greyTexture(const std::shared_ptr<Image>& image) {
    Entry& e = entry(image);
    if (!e.grey)
        if (auto grey = grayscaleCopy(*image)) e.grey = upload(*grey);
    return e.grey.get();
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
}

void TextureCache::dropExpired() {
    std::erase_if(entries_, [](const auto& item) { return item.second.image.expired(); });
}

}  // namespace velmora
