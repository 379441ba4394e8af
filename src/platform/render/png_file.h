#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>

namespace velmora {

struct PngOptions {
    // Leaves out the alpha channel: a picture of the screen is opaque whatever its alpha bytes say.
    bool opaque = false;
    // Pictures taken while the game runs: the quickest deflate and one fixed filter, the rows cut
    // in bands that threads compress side by side, for files a little larger. Otherwise the
    // smallest file, through libpng (art that is committed).
    bool fast = false;
};

// Encodes a surface in SDL_PIXELFORMAT_RGBA32 or SDL_PIXELFORMAT_BGRA32 (ARGB8888 on this
// machine) straight from its rows. Touches no SDL state, so any thread may call it while nobody
// writes the pixels. Returns why it failed, or "" when the file was written; a failed file is removed.
std::string writePngFile(const SDL_Surface& surface, const std::filesystem::path& file, PngOptions options);

}  // namespace velmora
