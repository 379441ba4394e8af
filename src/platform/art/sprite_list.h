#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace velmora {

class Resources;

// Sprites a scene may show one of (story cards, item icons, flags): the list keeps their paths and
// decodes an entry when it is first asked for, so a popup that shows one card of thirteen decodes
// one. `loadAll` decodes every entry now, for a scene that shows them all (call it while the scene
// loads). Entries without a path are empty sprites.
class SpriteList {
public:
    SpriteList() = default;
    SpriteList(Resources& resources, std::vector<std::string> paths);

    std::size_t size() const { return paths_.size(); }
    bool empty() const { return paths_.empty(); }
    Sprite operator[](std::size_t index) const;
    // The sprite name of an entry (its path's last segment), without decoding it.
    std::string name(std::size_t index) const;
    void loadAll() const;
    const std::vector<std::string>& paths() const { return paths_; }

private:
    Resources* resources_ = nullptr;
    std::vector<std::string> paths_;
    mutable std::vector<Sprite> loaded_;
};

}  // namespace velmora
