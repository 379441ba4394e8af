#pragma once
#include <memory>
#include <vector>

#include "painting/stamp.h"
#include "platform/render/sprite.h"

namespace velmora {

class Engine;

// The brush stamps of a running game, shared by its painters: a scene's layers mostly rub with
// one brush at one size, and a stamp and its footprints take a while to make. A stamp lives
// while a painter holds it.
class StampCache {
public:
    static StampCache& of(Engine& engine);
    std::shared_ptr<const Stamp> get(const Sprite& pen, int width, int height, Color tint, float alpha, float cutoff);

private:
    struct Entry {
        std::weak_ptr<Image> pen;
        std::weak_ptr<const Stamp> stamp;
    };
    std::vector<Entry> entries_;
};

}  // namespace velmora
