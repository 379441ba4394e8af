#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/screen_map.h"
#include "platform/render/image.h"

namespace velmora {

// Where an object sits on the reference screen: its centre in pixels (y up) and its rotation in
// degrees, counterclockwise.
struct Placement {
    Vec2 centre;
    float degrees = 0;
};

// A rectangle in an object's own frame, in reference pixels around its centre (y up), scale applied.
struct LocalRect {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    static LocalRect centred(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2}; }
};

// The drawing primitives of a frame, on one SDL renderer and one mapping of the reference screen.
class DrawOps {
public:
    // The largest picture the game makes (--size stops there). SDL stretches a copy through a
    // scratch picture as large as the whole rect (and only up to 65535 px a side): an upright rect
    // past this, from a size no scene may give, is cut to the picture first.
    static constexpr int kLargestCopyPx = 8192;

    DrawOps(SDL_Renderer* renderer, SDL_Texture* disc) : renderer_(renderer), disc_(disc) {}
    void setMap(const ScreenMap& map) { map_ = map; }
    const ScreenMap& map() const { return map_; }

    // The black bars, then the background from `top` to `bottom` over the reference screen, which
    // then clips everything else drawn until `endFrame`.
    void beginFrame(Color top, Color bottom);
    void endFrame();
    // `src` of the texture onto `rect`, tinted. An upright rect snaps to whole pixels, so pieces
    // laid edge to edge neither overlap nor leave gaps.
    void copy(SDL_Texture* texture, const SDL_Rect& src, Placement at, LocalRect rect, Color tint,
              SDL_RendererFlip flip = SDL_FLIP_NONE);
    // `src` of the texture in nine cells onto `rect`: the corner cells, `srcEdges` texture pixels in
    // from each side of `src`, land `edges` reference pixels in from each side of `rect`; the side
    // cells stretch along their side, the middle both ways. A flip mirrors the cells too.
    void sliced(SDL_Texture* texture, const SDL_Rect& src, Edges srcEdges, Placement at, LocalRect rect, Edges edges,
                Color tint, SDL_RendererFlip flip = SDL_FLIP_NONE);
    // Until the matching popClip, nothing is drawn outside the upright rect around `centre` (nor
    // outside the clip already in force).
    void pushClip(Vec2 centre, LocalRect rect);
    void popClip();
    // A plain rectangle of one colour (an image without a sprite).
    void plain(Placement at, LocalRect rect, Color colour);
    // The part of the rect swept clockwise from twelve o'clock through `amount` of a full turn,
    // textured by the whole texture, or plain colour when it is null. `mirrorX`/`mirrorY` turn the
    // sweep for negatively scaled objects.
    void radial(SDL_Texture* texture, Placement at, LocalRect rect, float amount, Color tint, bool mirrorX, bool mirrorY);
    // A plain rectangle with rounded corners of `radius` reference pixels.
    void roundedRect(Placement at, LocalRect rect, float radius, Color colour);
    // A soft round dot of `diameter` reference pixels (a particle without a sprite).
    void dot(Vec2 centre, float diameter, Color colour);

    // Where an upright rect around `centre` lands, on whole picture pixels (what `copy` draws onto).
    SDL_FRect snapped(Vec2 centre, LocalRect rect) const;

private:
    void copyCut(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    SDL_Texture* disc_;
    ScreenMap map_;
    std::vector<SDL_Rect> clips_;  // the clip in force last; the reference screen's at the bottom
};

// A white disc with soft edges; its quarters are the corners of rounded rectangles.
std::shared_ptr<Image> makeDiscImage();

SDL_Color toSdl(Color c);

}  // namespace velmora
