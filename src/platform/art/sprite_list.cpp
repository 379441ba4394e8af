/*
 * Hands out the sprites for a list of resource paths, asking Resources for an entry on its first
 * use and keeping the answer in loaded_, which runs parallel to paths_.
 */
#include "platform/art/sprite_list.h"

#include "platform/art/resource_path.h"
#include "platform/art/resources.h"

namespace velmora {

SpriteList::SpriteList(Resources& resources, std::vector<std::string> paths)
    : resources_(&resources), paths_(std::move(paths)), loaded_(paths_.size()) {}

Sprite SpriteList::operator[](std::size_t index) const {
    // at() throws past the end, which also covers the unchecked paths_[index] below, since both
    // vectors have one length.
    Sprite& slot = loaded_.at(index);
    // A sprite that came back empty is not remembered as such: the next call asks again.
    if (!slot && !paths_[index].empty()) slot = resources_->sprite(paths_[index]);
    return slot;
}

std::string SpriteList::name(std::size_t index) const { return std::string(pathTail(paths_.at(index), 1)); }

void SpriteList::loadAll() const {
    for (std::size_t i = 0; i < paths_.size(); ++i) (*this)[i];
}

}  // namespace velmora
