#pragma once
#include "platform/render/draw_list.h"
#include "platform/render/draw_ops.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"

namespace velmora {

class Engine;
class SceneObject;
class SpriteRenderer;
class ParticleEffect;
class UIImage;
class UIText;

// What a picture shows: everything, or the world alone (a camera's photo, without the UI over it).
enum class Drawn { Everything, WorldOnly };

// Draws one frame of the running scene with the primitives it is given: background, canvases
// behind the world, world sprites, the world's particles, then the other canvases.
class FramePainter {
public:
    FramePainter(Engine& engine, TextureCache& textures, DrawOps& ops)
        : engine_(engine), textures_(textures), ops_(ops) {}

    void paint(Color top, Color bottom, Drawn drawn = Drawn::Everything);

private:
    void paintCanvases(bool behindWorld);
    void paintSprite(const SpriteRenderer& sprite);
    // World effects live in units, effects under a canvas in reference pixels.
    void paintParticles(const ParticleEffect& effect, bool ui);
    void paintUi(const SceneObject& object, bool isCanvasRoot);
    void paintImage(const SceneObject& object, const UIImage& image);
    void paintSliced(const SceneObject& object, const UIImage& image, Placement at, LocalRect rect, Color tint,
                     SDL_RendererFlip flip);
    void copyWrapped(SDL_Texture* texture, const SDL_Rect& whole, Placement at, LocalRect rect, Color tint, Vec2 uv);
    void paintText(const SceneObject& object, const UIText& text);
    SDL_Texture* textureOf(const Sprite& sprite, const SceneObject& object);
    // The texture to copy whole onto `rect`, and in `src` its whole: on the software renderer, art
    // or `text` upright and unmirrored comes from a copy made at the size it shows with an opaque
    // tint's colour in it (`tint` then keeps only its alpha).
    SDL_Texture* wholeTexture(const Sprite& sprite, const SceneObject& object, Placement at, LocalRect rect,
                              SDL_RendererFlip flip, Color& tint, SDL_Rect& src, bool text = false);
    // The same at `width`×`height` picture pixels, whatever the rect.
    SDL_Texture* sizedTexture(const Sprite& sprite, const SceneObject& object, int width, int height, Color& tint,
                              SDL_Rect& src, bool text = false);
    static Color tintOf(Color tint, const SceneObject& object);

    Engine& engine_;
    TextureCache& textures_;
    DrawOps& ops_;
    DrawList list_;
};

}  // namespace velmora
