/*
 * Walks the object trees depth first, filing sprites, effects and canvases into three lists, then
 * sorts the sprites and canvases; effects stay in walk order. The entries are raw pointers into
 * the scene, so they must not be used once those components are gone.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "platform/motion/particles.h"
#include "platform/scene/components.h"
#include "platform/scene/object.h"

namespace velmora {

void DrawList::collect(std::initializer_list<const SceneObject*> roots) {
    sprites_.clear();
    particles_.clear();
    canvases_.clear();
    sequence_ = 0;
    for (const SceneObject* root : roots)
        if (root) visit(*root, false);
    std::sort(sprites_.begin(), sprites_.end(), [](const WorldSprite& a, const WorldSprite& b) {
        // The layer outweighs the order: (0, 5, 9) draws before (1, 0, 2). The sequence settles
        // ties, since std::sort alone does not keep walk order.
        return std::tuple(a.sprite->sortingLayer, a.sprite->order, a.sequence) <
               std::tuple(b.sprite->sortingLayer, b.sprite->order, b.sequence);
    });
    std::sort(canvases_.begin(), canvases_.end(), [](const CanvasRoot& a, const CanvasRoot& b) {
        return std::tuple(a.canvas->order, a.sequence) < std::tuple(b.canvas->order, b.sequence);
    });
}

void DrawList::visit(const SceneObject& object, bool inCanvas) {
    if (!object.activeSelf() || object.destroyed()) return;
    // Taken before the children are visited, so at equal layer and order a child draws over its
    // parent.
    const std::uint32_t sequence = sequence_++;
    if (auto* canvas = object.get<Canvas>()) {
        if (!canvas->enabled) return;  // a switched-off canvas hides its whole tree
        canvases_.push_back({canvas, sequence});
        // Passed by value, so the canvas's siblings still count as world objects.
        inCanvas = true;
    } else if (!inCanvas) {
        for (auto& component : object.components()) {
            if (!component->enabled) continue;
            if (auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get()); sprite && sprite->sprite)
                sprites_.push_back({sprite, sequence});
            else if (auto* effect = dynamic_cast<const ParticleEffect*>(component.get()))
                particles_.push_back(effect);
        }
    }
    // Under a canvas only nested canvases are collected; the canvas paints the rest itself.
    for (auto& child : object.children()) visit(*child, inCanvas);
}

}  // namespace velmora
