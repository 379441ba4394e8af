/*
 * Draws the engine's current frame through SDL, either into a window or onto an off-screen
 * surface, and turns frames into pictures on request. The constructor tries the window first and
 * falls back to the surface; if both fail, sdl_ stays null and the drawing helpers are never made.
 * draw, capture and saveShot all end in drawWith, which differs only in the map it is given.
 * window_ being null is what marks a headless run throughout, and a saved picture passes on to the
 * writer's thread.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/sprite_fitting.h"
#include "platform/window/cpu_gl.h"

namespace velmora {

namespace {

constexpr int kDefaultWidth = 1920, kDefaultHeight = 1080;
// A window that would not fit the display opens at this share of it.
constexpr float kDisplayShare = 0.9f;

// Copied into a string, because SDL reuses its message buffer for the next error.
std::string sdlError() { return SDL_GetError(); }

}  // namespace

// The asked size counts only when both sides are positive: 0x720 gives 1920x1080, not 1920x720.
Renderer::Renderer(Engine& engine, bool window, int width, int height)
    : engine_(engine),
      pictureWidth_(width > 0 && height > 0 ? width : kDefaultWidth),
      pictureHeight_(width > 0 && height > 0 ? height : kDefaultHeight),
      pictures_(std::make_unique<PictureWriter>(engine.log())) {
    if (!window || !openWindow(pictureWidth_, pictureHeight_)) openOffscreen(pictureWidth_, pictureHeight_);
    // ops_, painter_ and textures_ stay null from here on, so whoever uses them has to check sdl_
    // or the pointer itself first.
    if (!sdl_) return;
    textures_ = std::make_unique<TextureCache>(sdl_.get());
    disc_ = makeDiscImage();
    ops_ = std::make_unique<DrawOps>(sdl_.get(), disc_ ? textures_->texture(disc_) : nullptr);
    painter_ = std::make_unique<FramePainter>(engine_, *textures_, *ops_);
}

Renderer::~Renderer() {
    // Pictures are written before anything goes; textures go before their renderer, the renderer
    // before its window or picture.
    pictures_.reset();
    // The painter was built on references to the texture cache and the draw operations, so it goes
    // before both.
    painter_.reset();
    ops_.reset();
    textures_.reset();
    sdl_.reset();
    if (window_) SDL_DestroyWindow(window_);
    offscreen_.reset();
    // Tied to the subsystem having started, not to a window existing: it may have started and the
    // window still failed to open.
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Renderer::openWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine_.log().warn("no window (" + sdlError() + "); drawing off-screen");
        return false;
    }
    videoStarted_ = true;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && (width > usable.w || height > usable.h)) {
        // The tighter side decides, so the shape is kept. For 1920x1080 on a usable 1440x900 the
        // ratios are 0.75 and 0.83; 0.9 x 0.75 = 0.675 opens the window at about 1296x729. The
        // pictures keep the size asked for, since only the local width and height shrink.
        const float k = kDisplayShare * std::min(static_cast<float>(usable.w) / width, static_cast<float>(usable.h) / height);
        width = static_cast<int>(width * k);
        height = static_cast<int>(height * k);
    }
    window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        engine_.log().warn("no window (" + sdlError() + "); drawing off-screen");
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && isCpuGl(renderer)) {
        engine_.log().info("OpenGL draws on the CPU here; using the software renderer, which costs less");
        // The old renderer has to go first, as a window carries one renderer at a time.
        SDL_DestroyRenderer(renderer);
        // Left to itself, SDL would show the software renderer's surface through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Also reached when the software renderer chosen above could not be made, which then gets a
    // second try.
    if (!renderer) {
        engine_.log().info("no accelerated renderer (" + sdlError() + "); using the software one");
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        engine_.log().warn("no renderer for the window (" + sdlError() + "); drawing off-screen");
        SDL_DestroyWindow(window_);
        // Cleared so that the other methods take the headless path and the destructor does not
        // destroy the window twice.
        window_ = nullptr;
        return false;
    }
    sdl_.reset(renderer);
    return true;
}

// Too large a size sets SDL's error by hand, so the warning below gives that reason just as it
// would one of SDL's own. On failure sdl_ stays null and the game runs on without drawing.
void Renderer::openOffscreen(int width, int height) {
    if (width <= kMaxSide && height <= kMaxSide)
        offscreen_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    else SDL_SetError("larger than %dx%d", kMaxSide, kMaxSide);
    // This renderer draws straight into offscreen_'s pixels without owning them, so the surface
    // must outlive it.
    SDL_Renderer* renderer = offscreen_ ? SDL_CreateSoftwareRenderer(offscreen_.get()) : nullptr;
    if (!renderer) {
        engine_.log().warn("no off-screen picture of " + std::to_string(width) + "x" + std::to_string(height) + " (" +
                           sdlError() + "); nothing will be drawn");
        return;
    }
    sdl_.reset(renderer);
}

ScreenMap Renderer::screenMap() const {
    int width = pictureWidth_, height = pictureHeight_;
    if (window_ && sdl_) SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    return ScreenMap::fit(width, height);
}

Vec2 Renderer::windowToScreen(float x, float y) const {
    if (!window_ || !sdl_) return screenMap().toScreen({x, y});
    // Window coordinates and the renderer's pixels differ on high-density displays.
    int windowW = 1, windowH = 1, pixelsW = 1, pixelsH = 1;
    // With a 960-wide window over 1920 pixels, x = 480 becomes 480 x 1920 / 960 = 960 before it is
    // mapped. The floor of 1 on the window's sides prevents a division by zero.
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(sdl_.get(), &pixelsW, &pixelsH);
    return screenMap().toScreen({x * pixelsW / std::max(windowW, 1), y * pixelsH / std::max(windowH, 1)});
}

void Renderer::setBackground(Color top, Color bottom) {
    engine_.camera().backgroundTop = top;
    engine_.camera().backgroundBottom = bottom;
}

void Renderer::draw() {
    if (window_ && sdl_) drawWith(screenMap());
}

void Renderer::present() {
    if (window_ && sdl_) SDL_RenderPresent(sdl_.get());
}

// Needs a started renderer. Sprites are fitted before painting, so sharper versions already show
// in this frame; they replace the ones in the scene, so those fetched for a large picture remain
// there when the window is drawn next.
void Renderer::drawWith(const ScreenMap& map, Drawn drawn) {
    ops_->setMap(map);
    fitSpritesToScreen(engine_, map.scale);
    const Camera& camera = engine_.camera();
    painter_->paint(camera.backgroundTop, camera.backgroundBottom, drawn);
    textures_->dropExpired();
}

// Headless the picture is the off-screen surface itself, lent to the writer: the picture before it
// must be written before it is drawn over. In a window it is read back into a surface of its own.
std::shared_ptr<const SDL_Surface> Renderer::drawPicture(Drawn drawn) {
    if (!sdl_) {
        engine_.log().warn("no picture: the renderer did not start");
        return nullptr;
    }
    if (!window_) {
        // wait rather than finish: finish would clear the record of a failed write, and
        // finishPictures could no longer report it.
        pictures_->wait();
        drawWith(ScreenMap::fit(pictureWidth_, pictureHeight_), drawn);
        // The empty deleter leaves ownership with offscreen_. The pixels hold this frame only
        // until the next picture is drawn.
        return std::shared_ptr<const SDL_Surface>(offscreen_.get(), [](const SDL_Surface*) {});
    }
    // Drawn into a texture of its own, so the picture's size does not follow the window's.
    TexturePtr target(SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pictureWidth_,
                                        pictureHeight_));
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, pictureWidth_, pictureHeight_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target || !picture || SDL_SetRenderTarget(sdl_.get(), target.get()) != 0) {
        engine_.log().warn("no picture: cannot draw off the window (" + sdlError() + ")");
        return nullptr;
    }
    // Mapped to the picture's size, not through screenMap, which follows the window.
    drawWith(ScreenMap::fit(pictureWidth_, pictureHeight_), drawn);
    const bool read =
        SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) == 0;
    // Pixels are read from the current target, so this comes after the read. It comes before the
    // check so that a failed read also returns drawing to the window, and before the target
    // texture is destroyed.
    SDL_SetRenderTarget(sdl_.get(), nullptr);
    if (!read) {
        engine_.log().warn("no picture: cannot read it back (" + sdlError() + ")");
        return nullptr;
    }
    // From here the last holder frees the surface, which for a saved shot can be the writer's
    // thread.
    return std::shared_ptr<const SDL_Surface>(picture.release(), SurfaceDeleter{});
}

std::vector<std::uint8_t> Renderer::capture(int& width, int& height, Drawn drawn) {
    width = height = 0;
    const auto picture = drawPicture(drawn);
    if (!picture) return {};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(picture->w) * picture->h * 4);
    // Source rows lie pitch bytes apart; the output rows are packed at four bytes a pixel, with
    // alpha last, whatever order the surface uses.
    SDL_ConvertPixels(picture->w, picture->h, picture->format->format, picture->pixels, picture->pitch,
                      SDL_PIXELFORMAT_RGBA32, rgba.data(), picture->w * 4);
    // Blending onto the picture leaves its alpha a little under 255; a picture is opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    width = picture->w;
    height = picture->h;
    return rgba;
}

bool Renderer::saveShot(const std::filesystem::path& file) {
    auto picture = drawPicture();
    if (!picture) {
        // A picture that was never drawn does not reach the writer, so its failure is remembered
        // here for finishPictures.
        undrawn_ = true;
        return false;
    }
    pictures_->write(std::move(picture), file);
    return true;
}

// finish stands first so that the wait happens even when a picture went undrawn.
bool Renderer::finishPictures() { return pictures_->finish() && !std::exchange(undrawn_, false); }

void Renderer::imageChanged(const Image& image, const SDL_Rect& area) {
    // There is no cache when no renderer could be started.
    if (textures_) textures_->update(image, area);
}

}  // namespace velmora
