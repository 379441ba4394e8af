#pragma once
#include <SDL.h>

namespace velmora {

// Whether an accelerated renderer is OpenGL rasterised on the CPU (Mesa's llvmpipe or softpipe, as
// on a virtual display). For our 2D frames SDL's own software renderer is cheaper there: one
// thread blitting instead of a pool of shader threads. A renderer the user chose (SDL_RENDER_DRIVER)
// is never second-guessed.
bool isCpuGl(SDL_Renderer* renderer);

}  // namespace velmora
