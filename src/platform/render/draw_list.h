#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace velmora {

class SceneObject;
class SpriteRenderer;
class Canvas;
class ParticleEffect;

// What one frame draws, in drawing order: the shown world sprites sorted by sorting layer, order
// and then hierarchy, the world's particle effects, and the UI canvases (nested ones too) by their
// order (hierarchy breaks ties, so the persistent root's overlays land above the scene's at equal
// order). A canvas draws its own subtree; what lies under it is not part of the world. The lists are
// kept between frames so that collecting a frame allocates nothing once they have grown.
class DrawList {
public:
    struct WorldSprite {
        const SpriteRenderer* sprite;
        std::uint32_t sequence;
    };
    struct CanvasRoot {
        const Canvas* canvas;
        std::uint32_t sequence;
    };

    // Roots are walked in the order given (the scene, then the persistent root).
    void collect(std::initializer_list<const SceneObject*> roots);

    const std::vector<WorldSprite>& sprites() const { return sprites_; }
    const std::vector<const ParticleEffect*>& particles() const { return particles_; }
    const std::vector<CanvasRoot>& canvases() const { return canvases_; }

private:
    void visit(const SceneObject& object, bool inCanvas);

    std::vector<WorldSprite> sprites_;
    std::vector<const ParticleEffect*> particles_;
    std::vector<CanvasRoot> canvases_;
    std::uint32_t sequence_ = 0;
};

}  // namespace velmora
