/*
 * Asks the renderer's GL context for its GL_RENDERER string and looks for a CPU rasteriser's name
 * in it. A driver hint, a renderer that is not OpenGL or a missing string gives false.
 */
#include "platform/window/cpu_gl.h"

#include <string_view>

namespace velmora {

bool isCpuGl(SDL_Renderer* renderer) {
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER); chosen && *chosen) return false;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    // The renderer's context is current; GL_RENDERER names the rasteriser.
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view rasteriser(reinterpret_cast<const char*>(name));
    // Searched for as substrings, because the driver's string can carry more than the bare name.
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast"})
        if (rasteriser.find(cpu) != std::string_view::npos) return true;
    return false;
}

}  // namespace velmora
