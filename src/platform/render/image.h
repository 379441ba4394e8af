#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/png_file.h"

namespace velmora {

class Log;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture on the CPU side. The surface is always ARGB8888 (the layout the software renderer
// draws fastest), so a pixel is one 32-bit value: alpha, red, green, blue from high to low byte.
// The name is the sprite name the game compares, e.g. "Banana".
struct Image {
    SurfacePtr surface;
    std::string name;
    std::string resourcePath;  // the sprite path it was made for; empty for pictures made in code
    std::shared_ptr<void> storage;  // what holds the pixels when SDL does not (a buffer, a mapped file)
    bool mapped = false;            // the pixels are a read-only mapping of a kept file
    // Colours of its own that a tint would spoil (a text with an emoji in it): drawn untinted.
    bool ownColours = false;

    // Once a texture or a fitted copy holds what is drawn, mapped pixels leave the process's memory:
    // they stay in the file (and the system's cache of it) and come back when next read. Pixels
    // the image holds itself stay.
    void letPixelsGo() const;

    int width() const { return surface->w; }
    int height() const { return surface->h; }
    std::uint32_t* row(int y) { return rowAt(y); }
    const std::uint32_t* row(int y) const { return rowAt(y); }

private:
    std::uint32_t* rowAt(int y) const {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    }
};

// A fully transparent image; null only when SDL cannot allocate it.
std::shared_ptr<Image> makeImage(int width, int height, std::string name);
// An image whose pixels are left as they come, for a picture every pixel of which is about to be
// drawn: its memory is touched only as it is drawn, not cleared first. Null if it cannot be had.
std::shared_ptr<Image> makeImageUnset(int width, int height, std::string name);
// An image over pixels that `storage` keeps alive: ARGB8888 rows of `width` pixels, `pitch` bytes
// apart (0: no padding).
std::shared_ptr<Image> imageOver(std::shared_ptr<void> storage, void* pixels, int width, int height, std::string name,
                                 int pitch = 0);
// Takes any surface and converts it to ARGB8888; null if the surface is null or cannot be converted.
std::shared_ptr<Image> imageFromSurface(SurfacePtr surface, std::string name);

// Grey by luma, alpha kept: what a disabled tool looks like.
std::shared_ptr<Image> grayscaleCopy(const Image& image);

// PNG or WebP (anything SDL2_image reads), named after the file's stem. A file that cannot be
// read logs one warning naming it and gives null.
std::shared_ptr<Image> loadImageFile(const std::filesystem::path& file, Log& log);

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, Log& log, PngOptions options = {});
bool savePng(const Image& image, const std::filesystem::path& file, Log& log);
// Bytes in R, G, B, A order, rows top to bottom with no padding (a painting canvas).
bool savePngRgba(const std::vector<std::uint8_t>& rgba, int width, int height, const std::filesystem::path& file,
                 Log& log, PngOptions options = {});

}  // namespace velmora
