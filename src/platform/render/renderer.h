#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/screen_map.h"
#include "platform/render/draw_ops.h"
#include "platform/render/frame_painter.h"
#include "platform/render/image.h"
#include "platform/render/picture_writer.h"
#include "platform/render/texture_cache.h"

namespace velmora {

class Engine;

// The picture of the game. In a window: an accelerated SDL renderer (software when there is none)
// that letterboxes the 1920×1080 reference screen into whatever size the window has. Headless:
// SDL's software renderer on an off-screen ARGB8888 picture of the asked size, drawn only when a
// picture is asked for, since a full frame there costs tens of milliseconds. Headless runs never
// start SDL's video subsystem: a software renderer on a surface needs no display.
class Renderer {
public:
    // `width`×`height` is the size of the pictures that capture and saveShot make (and of the
    // window when it first opens, shrunk to fit the display). A window that cannot open is logged
    // and the renderer goes on off-screen.
    Renderer(Engine& engine, bool window, int width, int height);
    ~Renderer();
    // The largest side of a picture: 8192×8192 is 256 MB of pixels; beyond it sizes overflow.
    static constexpr int kMaxSide = 8192;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Window* window() const { return window_; }  // null when headless

    // Where the reference screen lies on the window now (bars around it), or on the picture.
    ScreenMap screenMap() const;
    // A mouse position in window coordinates (y down) as a screen point (y up, reference pixels).
    Vec2 windowToScreen(float x, float y) const;

    // Sets the camera's background gradient, top to bottom, until the next scene brings its own.
    void setBackground(Color top, Color bottom);

    // Draws the current frame into the window, shown by `present`. Headless both do nothing:
    // pictures are drawn on request by capture and saveShot.
    void draw();
    void present();
    // Draws the current frame into a picture of the asked size and returns it as opaque RGBA
    // bytes, rows top to bottom; empty (and logged) when SDL cannot. `drawn` may leave the UI out.
    std::vector<std::uint8_t> capture(int& width, int& height, Drawn drawn = Drawn::Everything);
    // Draws the current frame into a picture and hands it to a thread that writes it as PNG; false
    // (and logged) when it could not be drawn. How the writing went, finishPictures tells.
    bool saveShot(const std::filesystem::path& file);
    // Waits until every picture given to saveShot is on disk; false (and logged) if one asked for
    // since the last call was not drawn or not written.
    bool finishPictures();

    // An image on screen changed inside `area` (a painting canvas): its texture takes the new pixels.
    void imageChanged(const Image& image, const SDL_Rect& area);

private:
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };
    bool openWindow(int width, int height);
    void openOffscreen(int width, int height);
    void drawWith(const ScreenMap& map, Drawn drawn = Drawn::Everything);
    std::shared_ptr<const SDL_Surface> drawPicture(Drawn drawn = Drawn::Everything);

    Engine& engine_;
    int pictureWidth_, pictureHeight_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SurfacePtr offscreen_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdl_;
    std::unique_ptr<TextureCache> textures_;
    std::shared_ptr<Image> disc_;
    std::unique_ptr<DrawOps> ops_;
    std::unique_ptr<FramePainter> painter_;
    // May borrow the off-screen picture, so it goes first.
    std::unique_ptr<PictureWriter> pictures_;
    bool undrawn_ = false;  // a picture asked for since the last finishPictures could not be drawn
};

}  // namespace velmora
