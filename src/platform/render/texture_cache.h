#pragma once
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/image.h"

namespace velmora {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// One texture per image for one SDL renderer, and on request a grey one (disabled tools). Entries
// follow their image: once nobody holds the image any more, its textures go at the next sweep.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);

    // Null only when SDL cannot make the texture.
    SDL_Texture* texture(const std::shared_ptr<Image>& image);
    SDL_Texture* greyTexture(const std::shared_ptr<Image>& image);
    // On the software renderer: the image (or its grey copy) at `width`×`height` (stretched by SDL's own linear
    // filter, the pixels SDL would stretch it to) with a colour tint multiplied in, kept while it is
    // drawn so. SDL otherwise stretches it afresh into a scratch picture at every copy, and blends a
    // tinted copy in its slowest blitter: together most of a frame (a tinted panel across the screen
    // takes milliseconds). Null elsewhere: a GPU stretches and tints for nothing.
    // A picture that `changes` (a painting canvas, whose texture takes its changes as they are told)
    // is fitted from its texture, and fitted again after each change.
    SDL_Texture* fitted(const std::shared_ptr<Image>& image, bool grey, int width, int height, SDL_Color tint,
                        bool changes);
    // The image's pixels changed inside `area` (a painting canvas): upload just that part.
    void update(const Image& image, const SDL_Rect& area);
    // After each frame: what went with its image, and fitted copies that frame did not draw.
    void dropExpired();

private:
    struct Fitted {
        bool grey;
        int width, height;
        SDL_Color tint;
        TexturePtr texture;
        bool drawn;  // since the last sweep
    };
    struct Entry {
        std::weak_ptr<Image> image;
        TexturePtr texture;
        TexturePtr grey;
        std::vector<Fitted> fitted;
    };
    Entry& entry(const std::shared_ptr<Image>& image);
    TexturePtr upload(const Image& image);

    SDL_Renderer* renderer_;
    bool software_;
    std::unordered_map<const Image*, Entry> entries_;
};

}  // namespace velmora
