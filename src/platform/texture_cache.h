#pragma once
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "platform/image.h"

namespace velmora {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// One texture per image for one SDL renderer, and on request a grey one (disabled tools). Entries
// follow their image: once nobody holds the image any more, its textures go at the next sweep.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Null only when SDL cannot make the texture.
    SDL_Texture* texture(const std::shared_ptr<Image>& image);
    SDL_Texture* greyTexture(const std::shared_ptr<Image>& image);
    // The image's pixels changed inside `area` (a painting canvas): upload just that part.
    void update(const Image& image, const SDL_Rect& area);
    void dropExpired();

private:
    struct Entry {
        std::weak_ptr<Image> image;
        TexturePtr texture;
        TexturePtr grey;
    };
    Entry& entry(const std::shared_ptr<Image>& image);
    TexturePtr upload(const Image& image);

    SDL_Renderer* renderer_;
    std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace velmora
